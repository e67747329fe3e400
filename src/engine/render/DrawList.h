// Collects what a frame shows, back to front, in as few draw calls as possible. Positions are pixels of the target,
// from its lower left. It keeps its memory from frame to frame.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/Vertex.h"

namespace lf {

// Lower left, upper left, upper right, lower right.
using Quad = std::array<Vec2, 4>;

inline Quad CornersOf(const Rect& rect) {
  const Vec2 max = rect.min + rect.size;
  return {rect.min, Vec2{rect.min.x, max.y}, max, Vec2{max.x, rect.min.y}};
}

// A corner of a free shape.
struct ShapePoint {
  Vec2 position{0.f, 0.f};
  Vec2 uv{0.f, 0.f};  // (0, 0) to (1, 1) over the region that the shape is drawn with
  Color color{1.f, 1.f, 1.f, 1.f};
};

class DrawList {
 public:
  // One draw call.
  struct Batch {
    TextureId texture = 0;
    PixelRect clip;
    PaintEffects effects;
    int firstQuad = 0;
    int quadCount = 0;
    bool usesDark = false;   // without it a cheaper shader will do
    bool usesLight = false;  // a tint other than white; without it and the dark, the cheapest shader will do
  };

  // A part of a quad through which nothing behind it shows, upright, in whole pixels of the target within the quad's
  // clip. Each quad is drawn at a depth: 2 + 2 x its index in the list. A cover is drawn before the quads, nearest
  // first, at a depth that hides what lies behind it from them: a painted one is filled with the colour that its quad
  // would give each of its pixels, and is drawn at its quad's depth, so that the quad itself is not drawn there
  // again; one that is not painted is drawn just behind its quad, which then fills it.
  struct Cover {
    Vec2 min, max;
    int depth = 0;
    TextureId texture = 0;  // its quad's
    Color32 colour;
    bool isPainted = false;
  };

  // Empties the list for a target of this size. `time` (seconds) moves the shine and the wobble.
  void Begin(int width, int height, float time = 0.f);

  // Applies to all that is added afterwards; the colours given with a shape multiply the paint's.
  void SetPaint(const Paint& paint);
  const Paint& CurrentPaint() const { return paint; }

  // Clips nest: each is cut by the one before.
  void PushClip(const Rect& pixels);
  void PopClip();
  bool IsClippedAway(const Quad& corners) const;

  // Shapes that are wholly clipped or transparent are dropped here.
  void AddQuad(const TextureRegion& region, const Quad& corners, const Color& color = {1.f, 1.f, 1.f, 1.f});
  void AddQuad(const TextureRegion& region, std::span<const ShapePoint, 4> corners);
  void AddTriangle(const TextureRegion& region, const ShapePoint& a, const ShapePoint& b, const ShapePoint& c);

  Vec2 Size() const { return {clips.front().width, clips.front().height}; }
  float Time() const { return time; }
  // Four to a quad, which is the triangles 0 1 2 and 0 2 3.
  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const Batch> Batches() const { return batches; }
  std::span<const Cover> Covers() const { return covers; }

 private:
  Vertex Painted(const Color& color) const;
  // Appends the quad, or only its parts that may show anything: `fractions` are its corners' places in the region.
  void AppendShown(const TextureRegion& region, const std::array<Vertex, 4>& quad,
                   const std::array<Vec2, 4>& fractions);
  bool CanLeaveCellsOut(const std::array<Vertex, 4>& quad, const std::array<Vec2, 4>& fractions) const;
  void Append(TextureId texture, const std::array<Vertex, 4>& quad, bool isOpaque);
  // After a quad's parts, from `firstQuad` on, are appended: the part of it that hides most, if any.
  void AddCover(const TextureRegion& region, const std::array<Vertex, 4>& quad, const std::array<Vec2, 4>& fractions,
                int firstQuad);
  // Folds away the quads that lie wholly behind an opaque one, so that no pixel is filled twice for them.
  void HideWhatIsBehind(const std::array<Vertex, 4>& quad);

  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  std::vector<Cover> covers;
  std::vector<PixelRect> clips{PixelRect{}};  // the first is the whole target
  Paint paint;
  float time = 0.f;
};

}  // namespace lf
