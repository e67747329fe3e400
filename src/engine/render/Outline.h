// The shape that a picture shows, traced once from its alpha when it is rasterised: a convex polygon of a few corners
// outside which the picture is wholly transparent. Drawing a sprite as that polygon instead of its whole square fills
// only the pixels that can show anything, which is what a frame costs where the pixels are drawn in software.
#pragma once

#include <array>

#include "engine/render/Bitmap.h"

namespace lf {

struct Outline {
  static constexpr int kMostCorners = 8;
  int count = 0;  // none: the picture is drawn as its whole square
  // Fractions of the picture, from its lower left, anticlockwise.
  std::array<Vec2, kMostCorners> corners{};

  bool IsEmpty() const { return count < 3; }
  // In fractions of the picture's square.
  float Area() const;
};

// The outline of what `picture` shows, with a pixel around every pixel that is not wholly transparent, which a smooth
// filter mixes in at its edge. None where it would save less than `leastSaved` of what the square costs.
Outline TraceOutline(const Bitmap& picture, float leastSaved = 0.1f);

}  // namespace lf
