/*
 * Adds shapes to a mesh, each stored as one quad, and measures the box around them.
 */
#include "engine/ui/UiMesh.h"

namespace lf {

// The returned reference points into the vector and holds only until another quad is added.
UiQuad& UiMesh::AddRect(const Rect& rect, Color color, const Rect& uv) {
  const Quad positions = CornersOf(rect);
  const Quad uvs = CornersOf(uv);
  UiQuad& quad = quads.emplace_back();
  for (size_t i = 0; i < positions.size(); ++i) quad.corners[i] = {positions[i], uvs[i], color};
  return quad;
}

void UiMesh::AddTriangle(UiQuad like, const ShapePoint& a, const ShapePoint& b, const ShapePoint& c) {
  like.corners = {a, b, c, c};
  quads.push_back(like);
}

Rect UiMesh::Bounds() const {
  if (quads.empty()) return {};
  Vec2 min = quads.front().corners.front().position;
  // Starting from a real corner instead of zero keeps the origin out of the box.
  Vec2 max = min;
  for (const UiQuad& quad : quads) {
    for (const ShapePoint& corner : quad.corners) {
      min = glm::min(min, corner.position);
      max = glm::max(max, corner.position);
    }
  }
  return Rect::FromMinMax(min, max);
}

}  // namespace lf
