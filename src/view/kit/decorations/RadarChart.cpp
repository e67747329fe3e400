/*
 * Replaces a graphic's first quad with a ring of triangles whose corners follow the values.
 * RefreshAxes gives each value a direction, Corner finds the point and colour on it, and
 * ModifyMesh joins neighbouring corners. The directions are cached between rebuilds.
 */
#include "view/kit/decorations/RadarChart.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<RadarChart> registered;

}  // namespace

void RadarChart::Describe(Type<RadarChart>& t) {
  using Self = RadarChart;
  t.Field("parameters", &Self::parameters, &Self::SetVerticesDirty)
      .Property("startAngleDegree", &Self::StartAngleDegree, &Self::SetStartAngleDegree)
      .Property("outerColor", &Self::OuterColor, &Self::SetOuterColor)
      .Property("outerRatio", &Self::OuterRatio, &Self::SetOuterRatio)
      .Property("innerColor", &Self::InnerColor, &Self::SetInnerColor)
      .Property("innerRatio", &Self::InnerRatio, &Self::SetInnerRatio);
}

void RadarChart::SetParameters(std::vector<float> values) {
  parameters = std::move(values);
  SetVerticesDirty();
}

void RadarChart::SetParameter(int index, float value) {
  if (HasAxis(index)) Change((*parameters)[index], value);
}

void RadarChart::RefreshAxes() {
  const size_t count = parameters->size();
  // A changed value moves corners along their axes but leaves the directions as they are.
  if (axes.size() == count && cacheStartAngleDegree == startAngleDegree) return;
  cacheStartAngleDegree = startAngleDegree;
  axes.clear();
  for (size_t i = 0; i < count; ++i) {
    // With four values and a start angle of 0 the axes lie at 90, 0, -90 and -180 degrees. A
    // larger start angle turns them clockwise.
    const float angle =
        (90.f - startAngleDegree) * kDegToRad - 2.f * kPi * static_cast<float>(i) / static_cast<float>(count);
    axes.emplace_back(std::cos(angle), std::sin(angle));
  }
}

ShapePoint RadarChart::Corner(const UiQuad& source, size_t axis, float ratio, Color color) const {
  // A share of 0.5 is the quad's centre. On the axis (0, 1), a value of 0.6 with ratio 1 gives
  // (0.5, 0.8).
  const Vec2 share = 0.5f + 0.5f * axes[axis] * ((*parameters)[axis] * ratio);
  const ShapePoint& opposite = source.corners[2];
  ShapePoint corner = source.corners[0];
  corner.position += (opposite.position - corner.position) * share;
  corner.uv += (opposite.uv - corner.uv) * share;
  corner.color = corner.color * color;
  return corner;
}

void RadarChart::ModifyMesh(UiMesh& mesh) {
  if (!parameters || mesh.quads.empty()) return;
  RefreshAxes();
  // A copy, because the list is cleared before the corners are computed.
  const UiQuad source = mesh.quads.front();
  // The modulo joins the last axis to the first.
  const auto outer = [&](size_t axis) { return Corner(source, axis % axes.size(), outerRatio, outerColor); };
  const auto inner = [&](size_t axis) { return Corner(source, axis % axes.size(), innerRatio, innerColor); };
  mesh.quads.clear();
  for (size_t i = 0; i < axes.size(); ++i) {
    if (outerRatio != 0.f) mesh.AddTriangle(source, inner(i), outer(i), outer(i + 1));
    if (innerRatio != 0.f) mesh.AddTriangle(source, outer(i + 1), inner(i + 1), inner(i));
  }
}

}  // namespace lf
