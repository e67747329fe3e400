/*
 * Keeps one frame clock per game: Advance writes the steps and sums, and the getters only read
 * what it left.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/PerGame.h"

namespace lf {
namespace {

struct FrameClock {
  float delta = 0.f;
  float unscaledDelta = 0.f;
  float scale = 1.f;
  double now = 0.0;
  double unscaledNow = 0.0;
  int64_t frame = 0;
};

FrameClock& State() { return PerGame<FrameClock>(); }

}  // namespace

float Time::Delta() { return State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
float Time::Now() { return static_cast<float>(State().now); }
double Time::UnscaledNow() { return State().unscaledNow; }
int64_t Time::Frame() { return State().frame; }
float Time::Scale() { return State().scale; }
// A negative scale counts as 0, so scaled time can stop but a positive step cannot turn it back.
void Time::SetScale(float scale) { State().scale = std::max(scale, 0.f); }

void Time::Advance(float unscaledDelta) {
  FrameClock& clock = State();
  clock.unscaledDelta = unscaledDelta;
  // At scale 0.5 a step of 0.02 adds 0.01 to `now` and 0.02 to `unscaledNow`.
  clock.delta = unscaledDelta * clock.scale;
  clock.unscaledNow += clock.unscaledDelta;
  clock.now += clock.delta;
  ++clock.frame;
}

}  // namespace lf
