// Shows a sprite in the world, with its pivot at the object's position.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace lf {

class SpriteRenderer : public WorldRenderer {
 public:
  LF_NESTED_ENUM(DrawMode, Simple, Sliced, Tiled);

  std::shared_ptr<Sprite> sprite;
  // Replaces `sprite` as the _SecTexBlend of this renderer's material or of its group's goes to 1.
  std::shared_ptr<Sprite> secondSprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1.f, 1.f};  // local units; only for Sliced and Tiled

  static void Describe(Type<SpriteRenderer>& t);

  // In local units, before flipping. Empty without a sprite.
  Rect LocalBounds() const;
  void Freeze(std::vector<FrozenQuad>& quads) override;

 protected:
  void Draw(const DrawContext& context) override;

 private:
  const std::shared_ptr<Sprite>& Shown() const { return material.mainSprite ? material.mainSprite : sprite; }
  Rect RectOf(const Sprite& picture) const;
  template <class Visit>
  void ForEachPatch(const Sprite& picture, Visit visit);
  void DrawPicture(const DrawContext& context, const Sprite& picture, float alpha);
};

// An after-image: the sprites of another renderer as they stood at one moment. Colour it through its material.
class FrozenRenderer : public WorldRenderer {
 public:
  // The copy lies exactly on the source for now, and from here on moves with this object.
  void Capture(WorldRenderer& source);
  const std::vector<FrozenQuad>& Quads() const { return quads; }

 protected:
  void Draw(const DrawContext& context) override;

 private:
  std::vector<FrozenQuad> quads;
  Mat4 worldToLocalAtCapture{1.f};
};

}  // namespace lf
