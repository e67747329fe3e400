// The size of the picture that the game draws. Pointer positions and the canvas use the same pixels.
#pragma once

#include "engine/core/Math.h"

namespace lf::Screen {

// The whole pixels of the physical size times the render scale.
int Width();
int Height();
inline Vec2 Size() { return Vec2(Width(), Height()); }

// The part of the window that the game fills.
Vec2 PhysicalSize();
void SetPhysicalSize(int width, int height);

float RenderScale();
void SetRenderScale(float scale);

}  // namespace lf::Screen
