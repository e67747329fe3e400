// The frame clock, in seconds. The calendar is in Clock.h.
#pragma once

#include <cstdint>

namespace lf::Time {

inline constexpr float kFixedStep = 0.02f;
// A frame that takes longer than one at the 30 fps cap: the verbose log and the test driver name each one.
inline constexpr double kLongFrameMilliseconds = 1000.0 / 30.0;

// This frame's step, times the scale. It is 0 while the scale is, which happens at every hit.
float Delta();
float UnscaledDelta();
// Sums of the steps since the engine started.
float Now();
double UnscaledNow();
int64_t Frame();

// A new scale counts from the next frame.
float Scale();
void SetScale(float scale);

// The engine calls this once at the start of each frame.
void Advance(float unscaledDelta);

}  // namespace lf::Time
