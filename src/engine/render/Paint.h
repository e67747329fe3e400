// How a picture is coloured: rgb = picture x color + (1 - picture) x black, alpha = the picture's x color.a.
#pragma once

#include "engine/render/Texture.h"

namespace lf {

// Rare looks that need the costlier shader, and a draw call of their own.
struct PaintEffects {
  float shine = 0.f;       // strength of a band of light that sweeps over the screen
  float wobble = 0.f;      // how far `backdrop` is displaced, in screen heights
  TextureId backdrop = 0;  // if set, the picture is only a mask through which this view of the scene shows

  bool IsPlain() const { return shine == 0.f && backdrop == 0; }
  bool operator==(const PaintEffects&) const = default;
};

struct Paint {
  Color color{1.f, 1.f, 1.f, 1.f};
  Color black{0.f, 0.f, 0.f, 1.f};
  float saturation = 1.f;  // 0 is grey
  float additive = 0.f;    // the blend mode: 0 covers what is behind, 1 only adds light
  PaintEffects effects;
};

}  // namespace lf
