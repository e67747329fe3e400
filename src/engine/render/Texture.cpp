/*
 * Narrows regions of a texture down to parts of them, and manages a texture that lives in the
 * renderer. A part carries over what is known of its opaque, solid and visible areas, converted to
 * its own fractions. The texture refers to the renderer weakly: once that is gone, updates, filter
 * changes and destruction pass without effect. Bitmaps have plain alpha outside, and are
 * premultiplied on upload and converted back on reading.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace lf {

TextureRegion TextureRegion::Part(const Rect& fractions) const {
  TextureRegion part{texture, page, UvAt(fractions.min), UvAt(fractions.min + fractions.size)};
  // Cut to the part and then rescaled to it. If x from 0.25 to 0.75 is opaque and the part is the
  // right half, 0.5 to 0.75 is kept, which is 0 to 0.5 of the part. An empty part is left out, as
  // it would divide by zero.
  const Rect kept = opaque.Intersection(fractions);
  if (!kept.IsEmpty() && !fractions.IsEmpty()) {
    part.opaque = {(kept.min - fractions.min) / fractions.size, kept.size / fractions.size};
  }
  // With all bits set, any part would come out with all set too, so the work is skipped.
  if (shownCells != ~uint64_t{0} && !fractions.IsEmpty()) part.shownCells = CellsWithin(fractions);
  if (const Rect same = solid.Intersection(fractions); !same.IsEmpty() && !fractions.IsEmpty()) {
    part.solid = {(same.min - fractions.min) / fractions.size, same.size / fractions.size};
    part.solidColour = solidColour;
  }
  return part;
}

uint64_t TextureRegion::CellsWithin(const Rect& fractions) const {
  if (fractions == Rect{{0.f, 0.f}, {1.f, 1.f}}) return shownCells;
  constexpr float kRows = static_cast<float>(kCellRows);
  // The cells of the whole that a cell of the part overlaps; any of them that shows makes it show.
  const auto first = [&](float from) {
    return std::clamp(static_cast<int>(std::floor(from * kRows)), 0, kCellRows - 1);
  };
  // Taking 1 off leaves out a cell that the range merely touches at its upper edge. For the left
  // half of a region, columns 0 and 1 of the part both fall into column 0 of the whole.
  const auto last = [&](float to) { return std::clamp(static_cast<int>(std::ceil(to * kRows)) - 1, 0, kCellRows - 1); };
  uint64_t cells = 0;
  for (int row = 0; row < kCellRows; ++row) {
    const float bottom = fractions.min.y + fractions.size.y * static_cast<float>(row) / kRows;
    const float top = fractions.min.y + fractions.size.y * static_cast<float>(row + 1) / kRows;
    for (int column = 0; column < kCellRows; ++column) {
      const float left = fractions.min.x + fractions.size.x * static_cast<float>(column) / kRows;
      const float right = fractions.min.x + fractions.size.x * static_cast<float>(column + 1) / kRows;
      bool isShown = false;
      // A part of negative size has its edges swapped, hence min and max.
      for (int y = first(std::min(bottom, top)); y <= last(std::max(bottom, top)) && !isShown; ++y) {
        for (int x = first(std::min(left, right)); x <= last(std::max(left, right)) && !isShown; ++x) {
          isShown = (shownCells >> (y * kCellRows + x) & 1u) != 0;
        }
      }
      if (isShown) cells |= uint64_t{1} << (row * kCellRows + column);
    }
  }
  return cells;
}

bool TextureRegion::IsOpaqueWithin(const Rect& fractions) const {
  // Absorbs rounding in the fractions, so that a rectangle lying right on the edge still counts as
  // inside.
  constexpr float kSlack = 1e-4f;
  const Vec2 max = opaque.Max() + kSlack;
  const Vec2 low = opaque.min - kSlack;
  return !opaque.IsEmpty() && fractions.min.x >= low.x && fractions.min.y >= low.y && fractions.Max().x <= max.x &&
         fractions.Max().y <= max.y;
}

Texture::Texture(int width, int height, TextureFormat format)
    : renderer(Graphics::Get().GetRenderer()), width(width), height(height), format(format) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs at least one pixel");
  // The renderer must be alive here, unlike in the other methods.
  id = renderer.lock()->CreateTexture(width, height, 1, format);
}

// The object counts as built once the first constructor returns, so the destructor still frees the
// texture if Update throws.
Texture::Texture(const Bitmap& picture) : Texture(picture.Width(), picture.Height()) { Update(0, 0, picture); }

Texture::~Texture() {
  if (const auto live = renderer.lock()) live->DestroyTexture(id);
}

void Texture::SetFilter(TextureFilter filter) {
  if (const auto live = renderer.lock()) live->SetFilter(id, filter);
}

// Taken by value, because premultiplying changes the pixels.
void Texture::Update(int x, int y, Bitmap picture) {
  if (x < 0 || y < 0 || x + picture.Width() > width || y + picture.Height() > height) {
    throw std::out_of_range("The picture does not fit into the texture");
  }
  picture.Premultiply();
  if (const auto live = renderer.lock()) live->Upload(id, 0, x, y, picture);
}

Bitmap Texture::Read() const {
  Bitmap picture(width, height);
  if (const auto live = renderer.lock()) live->Download(id, picture);
  picture.Unpremultiply();
  return picture;
}

}  // namespace lf
