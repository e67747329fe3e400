/*
 * Stores the physical size and the render scale apart and multiplies them on each read, so the two
 * can be set in either order.
 */
#include "engine/app/Screen.h"

#include "engine/core/PerGame.h"

namespace lf {
namespace {

struct ScreenState {
  Vec2 physicalSize{1080.f, 1920.f};
  float renderScale = 1.f;
};

ScreenState& State() { return PerGame<ScreenState>(); }

// The whole pixels that fit: a quarter off 1081 leaves 810, not 811.
int Scaled(float pixels) { return std::max(1, TruncateToInt(pixels * State().renderScale)); }

}  // namespace

// Never below 1, however small the scale: 1080 across at 0.75 gives 810, and at 0.0001 gives 1.
int Screen::Width() { return Scaled(State().physicalSize.x); }
int Screen::Height() { return Scaled(State().physicalSize.y); }
Vec2 Screen::PhysicalSize() { return State().physicalSize; }
void Screen::SetPhysicalSize(int width, int height) { State().physicalSize = Vec2(width, height); }
float Screen::RenderScale() { return State().renderScale; }
void Screen::SetRenderScale(float scale) { State().renderScale = scale; }

}  // namespace lf
