/*
 * Builds the ordinary image mesh, then shifts its vertices: x in proportion to their height in the
 * rectangle, y to their distance from its left edge.
 */
#include "view/kit/decorations/UI_SkewedImage.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<UI_SkewedImage> registered;

}  // namespace

void UI_SkewedImage::Describe(Type<UI_SkewedImage>& t) {
  t.Base<Image>()
      .Field("skewX", &UI_SkewedImage::skewX, &UI_SkewedImage::SetVerticesDirty)
      .Field("skewY", &UI_SkewedImage::skewY, &UI_SkewedImage::SetVerticesDirty);
}

void UI_SkewedImage::BuildMesh(UiMesh& mesh) {
  Image::BuildMesh(mesh);
  const Rect rect = GetRect().LocalRect();
  // The shift at the far edge: with a height of 100 and a skewX of 45 degrees, the top moves by
  // 100 and the middle by 50.
  const Vec2 fullShift(rect.size.y * std::tan(skewX * kDegToRad), rect.size.x * std::tan(skewY * kDegToRad));
  mesh.ForEachVertex([&](ShapePoint& vertex) {
    vertex.position += fullShift * Vec2(InverseLerp(rect.min.y, rect.Max().y, vertex.position.y),
                                        InverseLerp(rect.min.x, rect.Max().x, vertex.position.x));
  });
}

}  // namespace lf
