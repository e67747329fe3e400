#include "engine/render/Texture.h"

#include <stdexcept>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace lf {

TextureRegion TextureRegion::Part(const Rect& fractions) const {
  TextureRegion part{texture, page, UvAt(fractions.min), UvAt(fractions.min + fractions.size)};
  const Rect kept = opaque.Intersection(fractions);
  if (!kept.IsEmpty() && !fractions.IsEmpty()) {
    part.opaque = {(kept.min - fractions.min) / fractions.size, kept.size / fractions.size};
  }
  return part;
}

bool TextureRegion::IsOpaqueWithin(const Rect& fractions) const {
  constexpr float kSlack = 1e-4f;
  const Vec2 max = opaque.Max() + kSlack;
  const Vec2 low = opaque.min - kSlack;
  return !opaque.IsEmpty() && fractions.min.x >= low.x && fractions.min.y >= low.y && fractions.Max().x <= max.x &&
         fractions.Max().y <= max.y;
}

Texture::Texture(int width, int height) : renderer(Graphics::Get().GetRenderer()), width(width), height(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs at least one pixel");
  id = renderer.lock()->CreateTexture(width, height);
}

Texture::Texture(const Bitmap& picture) : Texture(picture.Width(), picture.Height()) { Update(0, 0, picture); }

Texture::~Texture() {
  if (const auto live = renderer.lock()) live->DestroyTexture(id);
}

void Texture::SetFilter(TextureFilter filter) {
  if (const auto live = renderer.lock()) live->SetFilter(id, filter);
}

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
