/*
 * Lays a sprite out as one or more rectangles in local units and passes them on to be drawn or
 * frozen. Draw and Freeze both go through ForEachPatch, so a frozen copy has the same shape as the
 * drawn picture. FrozenRenderer keeps such rectangles with their world matrices, and when drawing
 * moves them as its own object has moved since Capture.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/matrix.hpp>

#include "engine/core/PerGame.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

const RegisterTypes<SpriteRenderer, FrozenRenderer> registered;

}  // namespace

void SpriteRenderer::Describe(Type<SpriteRenderer>& t) {
  t.Base<WorldRenderer>()
      .Shorthand("sprite")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("secondSprite", &SpriteRenderer::secondSprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size);
}

Rect SpriteRenderer::LocalBounds() const { return Shown() ? RectOf(*Shown()) : Rect{}; }

Rect SpriteRenderer::RectOf(const Sprite& picture) const {
  // A negative size counts as positive, since mirroring is left to the flip flags. A size of (-4,
  // 2) with pivot (0.5, 0) gives a rectangle from (-2, 0) to (2, 2).
  const Vec2 extent = drawMode == DrawMode::Simple ? picture.WorldSize() : glm::abs(size);
  return {-picture.Pivot() * extent, extent};
}

template <class Visit>
void SpriteRenderer::ForEachPatch(const Sprite& picture, Visit visit) {
  const Vec2 flip{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
  const auto flipped = [flip](const Rect& rect) { return Rect{rect.min * flip, rect.size * flip}; };
  if (drawMode == DrawMode::Simple) return visit(flipped(RectOf(picture)), Rect{{0.f, 0.f}, {1.f, 1.f}});

  // One list for all renderers, which keeps its memory: there are many renderers, and few are sliced or tiled.
  std::vector<SpritePatch>& patches = PerGame<std::vector<SpritePatch>>();
  // Slice and Tile append, so the last renderer's patches must go first. As the list is shared,
  // `visit` must not lead to another ForEachPatch.
  patches.clear();
  const auto cut = drawMode == DrawMode::Sliced ? &Sprite::Slice : &Sprite::Tile;
  (picture.*cut)(RectOf(picture), 1.f / picture.PixelsPerUnit(), patches);
  for (const SpritePatch& patch : patches) visit(flipped(patch.rect), patch.uv);
}

void SpriteRenderer::Freeze(std::vector<FrozenQuad>& quads) {
  if (!Shown()) return;
  ForEachPatch(*Shown(), [&](const Rect& rect, const Rect& uv) {
    quads.push_back({Shown(), GetTransform().LocalToWorld(), rect, uv, color});
  });
}

void SpriteRenderer::Draw(const DrawContext& context) {
  const std::shared_ptr<Sprite>& second = material.secondSprite ? material.secondSprite : secondSprite;
  // At a blend of 0.25 the first picture has alpha 1 and the second 0.25; at 0.75 they have 0.5
  // and 0.75; at 1 only the second is left. Without a second picture the blend is 0 and the first
  // stays solid.
  const float blend = second ? Clamp01(context.secondBlend) : 0.f;
  // The first picture stays solid through the first half, or the background would show through both.
  if (Shown()) DrawPicture(context, *Shown(), std::min(1.f, 2.f - 2.f * blend));
  if (second) DrawPicture(context, *second, blend);
}

void SpriteRenderer::DrawPicture(const DrawContext& context, const Sprite& picture, float alpha) {
  const Color tint = color.WithAlpha(color.a * alpha);
  if (tint.a <= 0.f) return;
  std::optional<TextureRegion> region;  // not asked for, and so not rasterised, while it is out of sight
  ForEachPatch(picture, [&](const Rect& rect, const Rect& uv) {
    const Quad corners = context.ToPixels(rect);
    if (context.list.IsClippedAway(corners)) return;
    if (!region) region = context.RegionOf(picture, 1.f / picture.PixelsPerUnit());
    context.list.AddQuad(region->Part(uv), corners, tint);
  });
}

void FrozenRenderer::Capture(WorldRenderer& source) {
  // Freeze appends, so an earlier capture is dropped here.
  quads.clear();
  source.Freeze(quads);
  // The inverse exists only if no scale of this object is 0 at this moment.
  worldToLocalAtCapture = glm::inverse(GetTransform().LocalToWorld());
}

void FrozenRenderer::Draw(const DrawContext& context) {
  // Right after Capture this is the identity. If the object then moves 1 to the right, each quad
  // does the same, wherever it stood.
  const Mat4 movedSince = GetTransform().LocalToWorld() * worldToLocalAtCapture;
  for (const FrozenQuad& quad : quads) {
    const DrawContext part = context.Within(movedSince * quad.toWorld);
    const TextureRegion region = part.RegionOf(*quad.sprite, 1.f / quad.sprite->PixelsPerUnit());
    context.list.AddQuad(region.Part(quad.uv), part.ToPixels(quad.rect), quad.color);
  }
}

}  // namespace lf
