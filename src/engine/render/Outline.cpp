#include "engine/render/Outline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lf {
namespace {

// Reckoned in doubles and in the picture's pixels, so that rounding stays far within the pixel of room around it.
struct Point {
  double x, y;
};

double Cross(const Point& o, const Point& a, const Point& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double AreaOf(const std::vector<Point>& polygon) {
  double twice = 0.0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2.0;
}

// Anticlockwise, without corners in a straight line.
std::vector<Point> HullOf(std::vector<Point> points) {
  std::sort(points.begin(), points.end(),
            [](const Point& a, const Point& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Point> hull(points.size() * 2);
  size_t size = 0;
  for (const Point& point : points) {
    while (size >= 2 && Cross(hull[size - 2], hull[size - 1], point) <= 0.0) --size;
    hull[size++] = point;
  }
  for (size_t i = points.size() - 1, lower = size + 1; i-- > 0;) {
    while (size >= lower && Cross(hull[size - 2], hull[size - 1], points[i]) <= 0.0) --size;
    hull[size++] = points[i];
  }
  hull.resize(size > 1 ? size - 1 : size);
  return hull;
}

// Where the line through a and b meets the line through c and d; false where they run side by side.
bool Meet(const Point& a, const Point& b, const Point& c, const Point& d, Point& at) {
  const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
  const double denominator = ux * vy - uy * vx;
  if (std::abs(denominator) < 1e-12) return false;
  const double t = ((c.x - a.x) * vy - (c.y - a.y) * vx) / denominator;
  at = {a.x + t * ux, a.y + t * uy};
  return true;
}

// Takes away a corner: the edge whose two neighbours, drawn on until they meet, add the least. The polygon only
// grows, so it still holds all that it held. False where no edge can go without the polygon leaving the square.
bool TakeCorner(std::vector<Point>& polygon, double width, double height) {
  constexpr double kSlack = 1e-6;
  const size_t n = polygon.size();
  size_t best = n;
  Point bestAt{};
  double bestAdded = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const Point& before = polygon[(i + n - 1) % n];
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % n];
    const Point& after = polygon[(i + 2) % n];
    Point at{};
    if (!Meet(before, a, b, after, at)) continue;
    // The two edges must meet beyond the edge that goes, not behind the polygon.
    if (Cross(a, b, at) > 0.0) continue;
    if (at.x < -kSlack || at.y < -kSlack || at.x > width + kSlack || at.y > height + kSlack) continue;
    const double added = -Cross(a, b, at) / 2.0;
    if (best == n || added < bestAdded) best = i, bestAt = at, bestAdded = added;
  }
  if (best == n) return false;
  polygon[best] = {std::clamp(bestAt.x, 0.0, width), std::clamp(bestAt.y, 0.0, height)};
  polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((best + 1) % n));
  return true;
}

double Distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// What filling the shape costs a software rasteriser, in pixels: it shades blocks of a few pixels a triangle at a time,
// so a block that an edge crosses is shaded whole, and one on an edge between two triangles is shaded twice. So the
// fewer and shorter the edges, the better, not only the smaller.
struct Cost {
  double pixels;
  size_t fanFrom;  // the corner whose fan of triangles has the shortest inner edges
};

constexpr double kOuterEdgeCost = 2.0, kInnerEdgeCost = 5.0;

Cost CostOf(const std::vector<Point>& polygon) {
  const size_t n = polygon.size();
  double outer = 0.0;
  for (size_t i = 0; i < n; ++i) outer += Distance(polygon[i], polygon[(i + 1) % n]);
  Cost cost{0.0, 0};
  double shortest = -1.0;
  for (size_t from = 0; from < n; ++from) {
    double inner = 0.0;
    for (size_t to = 2; to + 1 < n; ++to) inner += Distance(polygon[from], polygon[(from + to) % n]);
    if (shortest < 0.0 || inner < shortest) shortest = inner, cost.fanFrom = from;
  }
  cost.pixels = AreaOf(polygon) + kOuterEdgeCost * outer + kInnerEdgeCost * shortest;
  return cost;
}

}  // namespace

float Outline::Area() const {
  float twice = 0.f;
  for (int i = 0; i < count; ++i) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[(i + 1) % count];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2.f;
}

Outline TraceOutline(const Bitmap& picture, float leastSaved) {
  const int width = picture.Width(), height = picture.Height();
  if (width <= 0 || height <= 0) return {};
  // The first and last shown pixel of each row, grown by a pixel on every side and kept within the square.
  std::vector<Point> points;
  for (int y = 0; y < height; ++y) {
    const Color32* row = &picture.At(0, y);
    int first = 0, last = width - 1;
    while (first < width && row[first].a == 0) ++first;
    if (first == width) continue;
    while (row[last].a == 0) --last;
    const double left = std::max(first - 1, 0), right = std::min(last + 2, width);
    const double bottom = std::max(y - 1, 0), top = std::min(y + 2, height);
    points.insert(points.end(), {{left, bottom}, {left, top}, {right, bottom}, {right, top}});
  }
  if (points.empty()) return {};
  std::vector<Point> polygon = HullOf(std::move(points));
  if (polygon.size() < 3) return {};
  // The fewest corners are not always the least to fill: each count is weighed, and the square itself too.
  const double square = static_cast<double>(width) * height;
  const double wholeCost =
      square + kOuterEdgeCost * 2.0 * (width + height) + kInnerEdgeCost * std::hypot(width, height);
  std::vector<Point> best;
  Cost bestCost{(1.0 - leastSaved) * wholeCost, 0};
  for (;;) {
    if (polygon.size() <= static_cast<size_t>(Outline::kMostCorners)) {
      const Cost cost = CostOf(polygon);
      if (cost.pixels < bestCost.pixels) {
        bestCost = cost;
        best = polygon;
      }
    }
    if (polygon.size() == 3 || !TakeCorner(polygon, width, height)) break;
  }
  if (best.empty()) return {};
  Outline outline;
  outline.count = static_cast<int>(best.size());
  for (int i = 0; i < outline.count; ++i) {
    const Point& corner = best[(bestCost.fanFrom + i) % best.size()];
    outline.corners[i] = {static_cast<float>(corner.x / width), static_cast<float>(corner.y / height)};
  }
  return outline;
}

}  // namespace lf
