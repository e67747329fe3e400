// Pictures on the graphics card. They hold premultiplied alpha; the conversions happen here.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Bitmap.h"

namespace lf {

class Renderer;

using TextureId = uint32_t;  // the renderer's name for a texture; 0 is none
enum class TextureFilter { Point, Bilinear };
// How a texture keeps its pixels. Rgb565 holds 5, 6 and 5 bits of red, green and blue and no alpha: reading it back
// gives opaque pixels. It halves the memory of a picture that is only drawn into and sampled.
enum class TextureFormat { Rgba8, Rgb565 };

// A part of a texture. uv (0, 0) is the lower left.
struct TextureRegion {
  TextureId texture = 0;
  int page = 0;
  Vec2 uvMin{0.f, 0.f};
  Vec2 uvMax{1.f, 1.f};
  // Fractions of the region in which no pixel lets anything show through; none unless said.
  Rect opaque;
  // Which cells of a grid of kCellRows by kCellRows over the region may show anything, a bit each, row by row from
  // the lower left: a cell without its bit, and a pixel around it, is wholly transparent. All unless said.
  static constexpr int kCellRows = 8;
  uint64_t shownCells = ~uint64_t{0};
  // Fractions of the region where the smooth filter gives `solidColour` (premultiplied) and nothing else, opaque; none
  // unless said. Such a part can be filled with its colour instead of being looked up pixel by pixel.
  Rect solid;
  Color32 solidColour;

  // `fraction` runs from (0, 0) to (1, 1) over the region.
  Vec2 UvAt(Vec2 fraction) const { return uvMin + (uvMax - uvMin) * fraction; }
  TextureRegion Part(const Rect& fractions) const;
  bool IsOpaqueWithin(const Rect& fractions) const;
  // The cells of a grid over those fractions that may show anything, in the way of `shownCells`.
  uint64_t CellsWithin(const Rect& fractions) const;
};

class Texture {
 public:
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);  // transparent, or black for Rgb565
  explicit Texture(const Bitmap& picture);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return width; }
  int Height() const { return height; }
  TextureFormat Format() const { return format; }
  TextureId Id() const { return id; }
  TextureRegion Whole() const { return {.texture = id}; }

  void SetFilter(TextureFilter filter);
  // Replaces the pixels from (x, y) on. Throws if the picture does not fit.
  void Update(int x, int y, Bitmap picture);
  // Transparent all over when nothing is really drawn.
  Bitmap Read() const;

 private:
  std::weak_ptr<Renderer> renderer;  // a texture may outlive the game that made it
  int width;
  int height;
  TextureFormat format;
  TextureId id;
};

// Any texture can be drawn into; the name says that one is meant for it.
using RenderTexture = Texture;

}  // namespace lf
