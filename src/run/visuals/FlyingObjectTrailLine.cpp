/*
 * Keeps a trail of points behind an object, stored directly in the LineRenderer's own vector. Each
 * frame OnFrame pins the first point to the object, adds another once the object has moved far
 * enough, and lets Drift shift, smooth and cut the rest.
 */
#include "run/visuals/FlyingObjectTrailLine.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

const RegisterTypes<FlyingObject, FlyingObjectTrailLine> registered;

constexpr size_t kLeastPoints = 3;
constexpr float kTunedFrameRate = 60.f;

}  // namespace

void FlyingObjectTrailLine::Describe(Type<FlyingObjectTrailLine>& t) {
  t.Field("addPointDelta", &FlyingObjectTrailLine::addPointDelta)
      .Field("cutDistance", &FlyingObjectTrailLine::cutDistance)
      .Field("flyingDeltaSpeed", &FlyingObjectTrailLine::flyingDeltaSpeed)
      .Field("lerpParam", &FlyingObjectTrailLine::lerpParam);
}

// The next OnFrame refills the line at the object's current place, so no streak stretches from
// where it was before.
void FlyingObjectTrailLine::ClearAllPoints() { Points().clear(); }

// Newest first.
std::vector<Vec3>& FlyingObjectTrailLine::Points() {
  if (!line) line = &Object().RequireComponent<LineRenderer>();
  return line->points;
}

void FlyingObjectTrailLine::OnFrame() {
  std::vector<Vec3>& points = Points();
  const Vec3 position = GetTransform().Position();
  while (points.size() < kLeastPoints) points.insert(points.begin(), position);
  points[0] = position;
  if (Distance(position, points[1]) > addPointDelta) points.insert(points.begin() + 1, position);
  Drift(points);
}

void FlyingObjectTrailLine::Drift(std::vector<Vec3>& points) const {
  const float pull = std::pow(lerpParam, Time::Delta() * kTunedFrameRate);
  float height = 0.f;
  // Starts at 1 so that the head stays on the object; points[i + 1] still holds its place from
  // before this pass.
  for (size_t i = 1; i < points.size(); ++i) {
    Vec3 point = points[i] + flyingDeltaSpeed;
    if (i + 1 < points.size()) point = Lerp(point, points[i + 1], pull);

    const float reached = height + point.y - points[i - 1].y;
    // With cutDistance 10, height 9.5 and a segment that rises by 1, reached is 10.5: the point
    // goes 0.5 along the segment and all older ones are dropped, which also ends the loop.
    if (reached > cutDistance) {
      point = points[i - 1] + Normalized(point - points[i - 1]) * std::abs(cutDistance - height);
      points.resize(i + 1);
    }
    points[i] = point;
    height = reached;
  }
}

}  // namespace lf
