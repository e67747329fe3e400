/*
 * Rewrites the vertices of a graphic's finished mesh to add a shadow, a colour gradient or a
 * mirror image. Each ModifyMesh works on what the effects before it left behind, so their order
 * changes the result.
 */
#include "engine/ui/graphics/MeshEffects.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<UiShadow, UiGradient, UiFlip> registered;

}  // namespace

void UiShadow::Describe(Type<UiShadow>& t) {
  t.Property("color", &UiShadow::GetColor, &UiShadow::SetColor)
      .Field("offset", &UiShadow::offset, &UiShadow::SetVerticesDirty)
      .Shorthand("color");
}

void UiShadow::ModifyMesh(UiMesh& mesh) {
  const size_t count = mesh.quads.size();
  // The originals are copied to the back half and the front half becomes the shadow, since it has
  // to lie behind. Indices stay valid when resize moves the quads; references would not.
  mesh.quads.resize(2 * count);
  for (size_t i = 0; i < count; ++i) {
    mesh.quads[count + i] = mesh.quads[i];
    for (ShapePoint& corner : mesh.quads[i].corners) {
      corner.position += offset;
      // The corner's own colour is dropped but its fade is kept: alpha 0.5 on a corner at 0.5
      // gives 0.25.
      corner.color = color.WithAlpha(color.a * corner.color.a);
    }
  }
}

void UiGradient::Describe(Type<UiGradient>& t) {
  t.Property("color1", &UiGradient::Color1, &UiGradient::SetColor1)
      .Property("color2", &UiGradient::Color2, &UiGradient::SetColor2)
      .Field("horizontal", &UiGradient::horizontal, &UiGradient::SetVerticesDirty);
}

void UiGradient::SetColors(Color first, Color second) {
  SetColor1(first);
  SetColor2(second);
}

void UiGradient::ModifyMesh(UiMesh& mesh) {
  const Rect bounds = mesh.Bounds();
  mesh.ForEachVertex([&](ShapePoint& vertex) {
    // The vertical case runs from the top down: with y from 0 to 100, a vertex at 75 lies 0.25
    // along and takes three quarters of color1.
    const float along = horizontal ? InverseLerp(bounds.min.x, bounds.Max().x, vertex.position.x)
                                   : InverseLerp(bounds.Max().y, bounds.min.y, vertex.position.y);
    vertex.color = vertex.color * Lerp(color1, color2, along);
  });
}

void UiFlip::Describe(Type<UiFlip>& t) {
  t.Property("horizontal", &UiFlip::IsHorizontal, &UiFlip::SetHorizontal)
      .Property("vertical", &UiFlip::IsVertical, &UiFlip::SetVertical);
}

void UiFlip::ModifyMesh(UiMesh& mesh) {
  const Vec2 center = GetRect().LocalRect().Center();
  const Vec2 mirror(horizontal ? -1.f : 1.f, vertical ? -1.f : 1.f);
  // With the centre at 50, x 80 becomes 20. Mirroring one axis also reverses the winding of the
  // corners.
  mesh.ForEachVertex([&](ShapePoint& vertex) { vertex.position = center + (vertex.position - center) * mirror; });
}

}  // namespace lf
