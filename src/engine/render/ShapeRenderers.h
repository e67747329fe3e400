// Renderers of free shapes: a strip along points, the strip that a moving thing leaves behind, and a polygon.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/WorldRenderer.h"

namespace lf {

// A strip through `points`. Its sprite is stretched along it, with the left edge at the first point.
class LineRenderer : public WorldRenderer {
 public:
  std::vector<Vec3> points;
  bool worldSpace = true;
  std::shared_ptr<Sprite> sprite;  // plain white without one
  float width = 0.1f;              // in the units of `points`
  Color color;
  // Both run from 0 at the first point to 1 at the last, and multiply `width` and `color`.
  Curve widthAlong = Curve::Constant(1.f);
  Gradient colorAlong;

  static void Describe(Type<LineRenderer>& t);

 protected:
  void Draw(const DrawContext& context) override;
};

// A line from its object back along the way that it has come.
class TrailRenderer : public LineRenderer {
 public:
  float time = 0.3f;          // seconds that a point lasts
  float minDistance = 0.05f;  // between two points
  bool emitting = true;

  static void Describe(Type<TrailRenderer>& t);

  void Clear();

 protected:
  void OnLateFrame() override;
  void OnDisabled() override;

 private:
  std::vector<float> birthTimes;  // of `points`, newest first
};

// A shape in one colour. All of it must be in sight of its first point, as is true of any convex shape.
class PolygonRenderer : public WorldRenderer {
 public:
  std::vector<Vec2> points;
  Color color;

  static void Describe(Type<PolygonRenderer>& t);

 protected:
  void Draw(const DrawContext& context) override;
};

}  // namespace lf
