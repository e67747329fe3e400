// The Transform of a UI object: a rectangle held by anchors in its parent's rectangle. y is up.
//
// In content: `"rect": { "anchor": "bottom", "pos": [0, 140], "size": [500, 140] }`. "anchor" sets both anchors and
// the pivot: center, top, bottom, left, right, top-left, top-right, bottom-left, bottom-right, stretch, stretch-top,
// stretch-bottom, stretch-left, stretch-right, stretch-x, stretch-y. On a stretched axis "size" is added to the
// parent's, or "margin" (one number, or [left, top, right, bottom]), written last, gives the gaps.
#pragma once

#include <array>

#include "engine/scene/Transform.h"

namespace lf {

class RectTransform final : public Transform {
 public:
  // Fractions of the parent's rectangle.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax); }
  void SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin, anchor); }
  void SetAnchors(Vec2 min, Vec2 max);
  // The fraction of its own rectangle that its position, rotation and scale refer to.
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 newPivot);

  // The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec3 AnchoredPosition3D() const { return {anchoredPosition, LocalPosition().z}; }
  void SetAnchoredPosition3D(Vec3 position);
  // How much larger it is than the area between the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);

  // The lower left corner from the lower left anchor, and the upper right from the upper right.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.f - pivot); }
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return localRect.size; }
  // Keeps the anchors.
  void SetSize(Vec2 size);
  // In its own space, where the pivot is the origin.
  const Rect& LocalRect() const { return localRect; }
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;
  Rect WorldBounds() const;

  void SetLocalPosition(Vec3 position) override;

  static void Describe(Type<RectTransform>& t);

 private:
  void Reattach(const Placement* world) override;
  void SetAnchorPreset(const std::string& name);
  void SetMargin(Vec4 leftTopRightBottom);
  Rect AnchorArea() const;
  // Works out the position and the rectangle again, and those of the children if the rectangle changed.
  void Refresh();

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta;
  Rect localRect;
};

}  // namespace lf
