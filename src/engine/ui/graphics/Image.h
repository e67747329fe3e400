// Graphics that show a picture: a sprite, or a texture made while the game runs.
#pragma once

#include <memory>

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace lf {

// Sliced stretches a sprite without borders as a whole, so it suits every sprite.
LF_ENUM(ImageType, Sliced, Simple, Tiled);
// The round fills start at the top.
LF_ENUM(ImageFill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

// Without a sprite it is a plain rectangle of its colour. A rectangle that was given no size takes the sprite's.
class Image : public Graphic, public ILayoutElement {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value);
  // The part that is shown, from 0 to 1.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount);
  void SetPreserveAspect(bool value);
  // Gives the rectangle the sprite's own size.
  void SetNativeSize();
  // Rasterises a picture of the same size as its own sprite now, as finely as it would show it, so that it comes sharp
  // at once when it is set: a window would show it coarser for a few frames.
  void Prepare(const Sprite& picture) const;

  LayoutSize MeasureLayout(LayoutAxis axis) override;
  static void Describe(Type<Image>& t);

 protected:
  void BuildMesh(UiMesh& mesh) override;
  void OnCreated() override;

 private:
  bool IsPatched() const;
  bool IsFillRound() const { return fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise; }
  Rect PictureRect() const;
  Rect FilledPart(const Rect& rect) const;
  void AddPatches(UiMesh& mesh, const Rect& rect);
  void AddFan(UiMesh& mesh, const Rect& rect) const;

  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Sliced;
  ImageFill fill = ImageFill::FromLeft;
  float fillAmount = 1.f;
  bool preserveAspect = false;
  float borderScale = 1.f;  // of borders and tiles
  std::vector<SpritePatch> patches;
};

// Draws nothing without a texture.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  void SetTexture(std::shared_ptr<Texture> value);

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  std::shared_ptr<Texture> texture;
};

// Takes hits and draws nothing.
class HitArea : public Graphic {
 public:
  // Lets the pointer reach a control: an object without a graphic gets a hit area, and one that has only texts or
  // decorations takes hits on its own graphic.
  static void MakeHittable(SceneObject& object);

 protected:
  void BuildMesh(UiMesh&) override {}
};

}  // namespace lf
