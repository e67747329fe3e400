// A corner of a triangle as the graphics card gets it. Tint, greying and additive blending travel in the vertex,
// so things that differ in them still share a draw call.
#pragma once

#include "engine/render/Bitmap.h"

namespace lf {

struct Vertex {
  Vec2 position;  // pixels of the target, from its lower left
  Vec3 uv;        // z is the texture's page
  Color32 light;  // what white in the picture becomes, premultiplied; an alpha of 0 adds light without covering
  Color32 dark;   // what black in the picture becomes, premultiplied; alpha is the saturation
};

}  // namespace lf
