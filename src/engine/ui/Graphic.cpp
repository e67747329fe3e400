/*
 * Draws a graphic from a cached mesh and tells whether it can be seen or hit. BuildMesh makes the
 * mesh in the rectangle's own space, the enabled mesh effects rewrite it, and it is kept until it
 * is marked stale or the local rectangle changes. Draw maps the corners to the screen each time,
 * so moving the object or fading it by tint or group needs no new mesh. Hit tests go the other way
 * and bring the screen point into the rectangle's space.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace lf {
namespace {

const RegisterTypes<Graphic> registered;

// How far, in its own units, a mesh may stick out of its rectangle: a text that overflows, a shadow.
constexpr float kOverhang = 400.f;

bool Touches(const Rect& a, const Rect& b) {
  // Sharing an edge does not count: the spans 0 to 10 and 10 to 20 fail at 10 < 10.
  return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

bool IsFlattened(const Transform& transform) {
  const Mat4& matrix = transform.LocalToWorld();
  // Compares the two halves of a cross product: they are equal when the x and y axes fall on one
  // line on the screen, as with a scale of 0 on either. Such a rectangle has no area, and a screen
  // point cannot be mapped back into it.
  return matrix[0].x * matrix[1].y == matrix[0].y * matrix[1].x;
}

TextureRegion PictureOf(const UiQuad& quad, float pixelScale) {
  // Screen pixels per unit times units per sprite pixel gives screen pixels per sprite pixel: 2 *
  // 0.5 = 1.
  if (quad.sprite) return quad.sprite->Region(pixelScale * quad.pixelSize);
  return quad.region.texture ? quad.region : Graphics::Get().GetAtlas().White();
}

}  // namespace

void Graphic::Describe(Type<Graphic>& t) {
  t.Property("color", &Graphic::GetColor, &Graphic::SetColor)
      .Alias("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
      .Property("raycastTarget", &Graphic::IsRaycastTarget, &Graphic::SetRaycastTarget)
      .Field("material", &Graphic::material);
}

void Graphic::SetColor(Color value) {
  // This colour is stored in the vertices, so a change needs a new mesh. The tint is applied in
  // Draw and does not.
  if (std::exchange(color, value) != value) SetVerticesDirty();
}

void Graphic::SetRaycastTarget(bool value) {
  // Any real change, even to false, undoes RemoveFromHitTests.
  if (std::exchange(raycastTarget, value) != value) isInHitTests = true;
}

bool Graphic::IsHitAt(Vec2 screenPoint) const {
  return raycastTarget && isInHitTests && IsActiveAndEnabled() && Object().FindRect() &&
         ContainsScreenPoint(GetRect(), screenPoint);
}

bool Graphic::IsVisible() const {
  if (!IsActiveAndEnabled() || !Object().FindRect() || IsFlattened(GetRect())) return false;
  const UiScope scope = UiScope::At(Object());
  // One factor of 0 is enough to hide it. The clip needs its own check for emptiness, since
  // Touches accepts a rectangle without width that lies inside the other.
  return scope.IsShown() && scope.alpha * color.a * tint.a * material.alpha > 0.f && !scope.clip.IsEmpty() &&
         Touches(scope.clip, GetRect().WorldBounds());
}

Rect Graphic::VisibleBounds() const {
  const UiScope scope = UiScope::At(Object());
  return scope.IsShown() ? scope.clip.Intersection(GetRect().WorldBounds()) : Rect();
}

void Graphic::SetLayoutDirty() { Layout::MarkDirty(Object()); }

// The result refers to the graphic's own buffer, which the next rebuild clears and fills again.
const UiMesh& Graphic::Mesh() {
  if (!isMeshStale && meshRect == GetRect().LocalRect()) return builtMesh;
  meshRect = GetRect().LocalRect();
  builtMesh.quads.clear();
  Guarded(this, [this] {
    BuildMesh(builtMesh);
    for (const auto& component : Object().Components()) {
      auto* effect = dynamic_cast<MeshEffect*>(component.get());
      if (effect && effect->IsEnabled()) effect->ModifyMesh(builtMesh);
    }
  });
  isMeshStale = false;
  return builtMesh;
}

bool Graphic::MayReach(const Rect& clip) const {
  if (!Object().FindRect()) return false;
  const Rect bounds = GetRect().WorldBounds();
  // The overhang is added on both sides, hence the 2. At a pixel scale of 0.5 the bounds grow by
  // 200 pixels on each side.
  return Touches(clip, Rect::FromCenter(bounds.Center(), bounds.size + 2.f * kOverhang * PixelScale()));
}

void Graphic::Draw(DrawList& list, float groupAlpha) {
  Paint paint = material.ToPaint();
  paint.color = paint.color * tint.WithAlpha(tint.a * groupAlpha);
  list.SetPaint(paint);

  const Mat4& toScreen = GetRect().LocalToWorld();
  const float pixelScale = PixelScale();
  for (const UiQuad& quad : Mesh().quads) {
    // A copy, because the cached corners must stay in the rectangle's space; changed in place,
    // they would be transformed again at the next draw.
    std::array<ShapePoint, 4> corners = quad.corners;
    for (ShapePoint& corner : corners) corner.position = Vec2(toScreen * Vec4(corner.position, 0.f, 1.f));
    list.AddQuad(PictureOf(quad, pixelScale), corners);
  }
}

float Graphic::PixelScale() const {
  const Mat4& matrix = GetTransform().LocalToWorld();
  // The first two columns are the local axes on the screen, so their lengths are the scales,
  // whatever the rotation in the plane. The larger one is used: scales of 1 and 2 give 2, enough
  // detail for the stretched side.
  return std::max(Length(Vec2(matrix[0])), Length(Vec2(matrix[1])));
}

void Graphic::OnEnabled() {
  if (!Object().FindRect()) Log::Error("{} needs a rect", DebugName());
  isInHitTests = true;
  SetLayoutDirty();
}

void Graphic::OnDisabled() { SetLayoutDirty(); }

void Graphic::OnParentChanged() { isInHitTests = true; }

void MeshEffect::SetVerticesDirty() {
  if (Graphic* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
  // The flattened case has to be ruled out first, since ScreenToLocal relies on the inverse
  // transform.
  return !IsFlattened(rect) && rect.LocalRect().Contains(ScreenToLocal(rect, screenPoint));
}

Vec2 ScreenToLocal(const RectTransform& rect, Vec2 screenPoint) {
  return Vec2(rect.InverseTransformPoint({screenPoint, rect.Position().z}));
}

}  // namespace lf
