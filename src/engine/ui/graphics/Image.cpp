/*
 * Turns a sprite, a texture or a plain colour into quads for the UI mesh, and gives controls
 * something the pointer can hit. Setters store a value and mark the mesh dirty; the geometry is
 * made later, in BuildMesh. There PictureRect settles the area, then either AddFan builds a round
 * fill or AddPatches lays out whole, sliced or tiled pieces and crops them to the fill. The sprite
 * and its scale are written onto the finished quads last.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<Image, RawImage, HitArea> registered;

// Where a ray from the centre leaves the unit square, `turns` clockwise from the top.
Vec2 EdgeOfSquare(float turns) {
  const Vec2 direction(std::sin(turns * 2.f * kPi), std::cos(turns * 2.f * kPi));
  // Dividing by the longer component puts the point on the edge of a square from -1 to 1, which is
  // then mapped to 0 to 1. An eighth of a turn gives (1, 1), a quarter (1, 0.5).
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Describe(Type<Image>& t) {
  t.Base<Graphic>()
      .Property("sprite", &Image::GetSprite, &Image::SetSprite)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Field("type", &Image::type, &Image::SetVerticesDirty)
      .Field("fill", &Image::fill, &Image::SetVerticesDirty)
      .Field("preserveAspect", &Image::preserveAspect, &Image::SetVerticesDirty)
      .Field("borderScale", &Image::borderScale, &Image::SetVerticesDirty)
      .Shorthand("sprite");
}

void Image::SetSprite(std::shared_ptr<Sprite> value) {
  if (sprite == value) return;
  sprite = std::move(value);
  SetVerticesDirty();
  // MeasureLayout reads the sprite's size and borders, so a new sprite can change the layout too.
  SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
  // A stored NaN would differ from itself and mark the mesh dirty at each call.
  amount = std::isnan(amount) ? 0.f : Clamp01(amount);
  if (std::exchange(fillAmount, amount) != amount) SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
  if (std::exchange(preserveAspect, value) != value) SetVerticesDirty();
}

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->Size());
}

LayoutSize Image::MeasureLayout(LayoutAxis axis) {
  if (!sprite) return {};
  const SpriteBorder& border = sprite->Border();
  const Vec2 borders = Vec2(border.left + border.right, border.bottom + border.top) * borderScale;
  // A patched picture asks only for its borders: 10 and 14 at scale 0.5 prefer 12. Min and
  // flexible stay negative, which leaves them to other components.
  return {.preferred = (IsPatched() ? borders : sprite->Size())[axis]};
}

void Image::OnCreated() {
  const RectTransform* rect = Object().FindRect();
  if (rect && rect->AnchorMin() == rect->AnchorMax() && rect->SizeDelta() == Vec2(0.f)) SetNativeSize();
}

bool Image::IsPatched() const {
  return sprite && !IsFillRound() && (type == ImageType::Tiled || (type == ImageType::Sliced && sprite->HasBorder()));
}

Rect Image::PictureRect() const {
  const Rect& rect = GetRect().LocalRect();
  if (!preserveAspect || !sprite) return rect;
  const Vec2 ratio = rect.size / sprite->Size();
  // The smaller ratio fits both sides: a 50 by 50 sprite in 200 by 100 has ratios 4 and 2 and is
  // shown at 100 by 100.
  const Vec2 size = sprite->Size() * std::min(ratio.x, ratio.y);
  return Rect::FromCenter(rect.Center(), size);
}

Rect Image::FilledPart(const Rect& rect) const {
  const LayoutAxis axis = fill == ImageFill::FromLeft || fill == ImageFill::FromRight ? kAxisX : kAxisY;
  Rect part = rect;
  part.size[axis] *= fillAmount;
  // These fills keep the far end, so the start moves by what was cut off: 200 wide at 0.25 leaves
  // 50, starting 150 further on.
  if (fill == ImageFill::FromRight || fill == ImageFill::FromTop) part.min += rect.size - part.size;
  return part;
}

void Image::Prepare(const Sprite& picture) const {
  const Rect rect = PictureRect();
  if (rect.IsEmpty() || !Object().FindRect()) return;
  const Vec2 stretch = rect.size / picture.Size();
  // The factor after PixelScale must match the pixelSize set in BuildMesh, or the picture is
  // prepared at another resolution than the one drawn.
  picture.Region(PixelScale() * (IsPatched() ? borderScale : std::max(stretch.x, stretch.y)));
}

void Image::BuildMesh(UiMesh& mesh) {
  const Rect rect = PictureRect();
  if (rect.IsEmpty()) return;
  if (IsFillRound()) {
    AddFan(mesh, rect);
  } else {
    AddPatches(mesh, rect);
  }
  if (!sprite) return;
  const Vec2 stretch = rect.size / sprite->Size();
  for (UiQuad& quad : mesh.quads) {
    quad.sprite = sprite.get();
    quad.pixelSize = IsPatched() ? borderScale : std::max(stretch.x, stretch.y);
  }
}

void Image::AddPatches(UiMesh& mesh, const Rect& rect) {
  patches.clear();
  if (!IsPatched()) {
    patches.push_back({rect, UiMesh::kWholePicture});
  } else if (type == ImageType::Tiled) {
    sprite->Tile(rect, borderScale, patches);
  } else {
    sprite->Slice(rect, borderScale, patches);
  }

  // Pieces are laid out for the full rectangle and cropped afterwards, so borders and tiles stay
  // put while the fill grows. The texture is cropped in step: of a piece 100 wide with uv 0 to 1,
  // the right quarter gets uv 0.75 to 1.
  const Rect filled = FilledPart(rect);
  for (const SpritePatch& patch : patches) {
    const Rect shown = fillAmount < 1.f ? patch.rect.Intersection(filled) : patch.rect;
    if (shown.IsEmpty()) continue;
    const Vec2 uvPerUnit = patch.uv.size / patch.rect.size;
    mesh.AddRect(shown, GetColor(), {patch.uv.min + (shown.min - patch.rect.min) * uvPerUnit, shown.size * uvPerUnit});
  }
}

void Image::AddFan(UiMesh& mesh, const Rect& rect) const {
  // An eighth of a turn never passes a corner of the rectangle.
  constexpr float kStep = 0.125f;
  const float sense = fill == ImageFill::Clockwise ? 1.f : -1.f;
  const auto point = [&](Vec2 uv) { return ShapePoint{rect.min + rect.size * uv, uv, GetColor()}; };
  // The last triangle is cut short: a fill of 0.3 ends its three triangles at 0.125, 0.25 and 0.3.
  // A fill of 0 adds none.
  for (float turns = 0.f; turns < fillAmount; turns += kStep) {
    mesh.AddTriangle({}, point(Vec2(0.5f)), point(EdgeOfSquare(sense * turns)),
                     point(EdgeOfSquare(sense * std::min(turns + kStep, fillAmount))));
  }
}

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
  texture = std::move(value);
  SetVerticesDirty();
}

void RawImage::BuildMesh(UiMesh& mesh) {
  if (texture) mesh.AddRect(GetRect().LocalRect(), GetColor()).region = texture->Whole();
}

void HitArea::MakeHittable(SceneObject& object) {
  if (!object.FindRect()) return;
  Graphic* own = object.GetComponent<Graphic>();
  if (!own) {
    // Inactive graphics count too, so a target that is merely switched off leaves the object's own
    // graphic as it is.
    object.AddComponent<HitArea>();
  } else if (std::ranges::none_of(object.GetComponentsInChildren<Graphic>(Search::IncludeInactive),
                                  &Graphic::IsRaycastTarget)) {
    own->SetRaycastTarget(true);
  }
}

}  // namespace lf
