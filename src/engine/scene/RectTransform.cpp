/*
 * Turns anchors, pivot, anchored offset and size delta into a local position and a rectangle
 * around the pivot. Those four values are the source and localRect is only their result. Refresh
 * takes the parent's rectangle through AnchorArea, moves the base Transform and, if the rectangle
 * changed, goes on to the children and then tells the object's components. SetLocalPosition runs
 * the other way and derives the offset from a position.
 */
#include "engine/scene/RectTransform.h"

#include <glm/common.hpp>

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<RectTransform> registered;

struct AnchorPreset {
  std::string_view name;
  float minX, minY, maxX, maxY;
};

constexpr AnchorPreset kAnchorPresets[] = {
    {"center", .5f, .5f, .5f, .5f}, {"top", .5f, 1, .5f, 1},       {"bottom", .5f, 0, .5f, 0},
    {"left", 0, .5f, 0, .5f},       {"right", 1, .5f, 1, .5f},     {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},      {"bottom-left", 0, 0, 0, 0},   {"bottom-right", 1, 0, 1, 0},
    {"stretch", 0, 0, 1, 1},        {"stretch-top", 0, 1, 1, 1},   {"stretch-bottom", 0, 0, 1, 0},
    {"stretch-left", 0, 0, 0, 1},   {"stretch-right", 1, 0, 1, 1}, {"stretch-x", 0, .5f, 1, .5f},
    {"stretch-y", .5f, 0, .5f, 1},
};

void DescribeAxis(Type<RectTransform>& t, std::string_view name, int axis, Vec2 (RectTransform::*get)() const,
                  void (RectTransform::*set)(Vec2)) {
  t.Alias(
      name, [=](RectTransform& rect) { return (rect.*get)()[axis]; },
      [=](RectTransform& rect, float value) {
        Vec2 vector = (rect.*get)();
        vector[axis] = value;
        (rect.*set)(vector);
      });
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& t) {
  using R = RectTransform;
  t.Base<Transform>()
      .Property("pos", &R::AnchoredPosition3D, &R::SetAnchoredPosition3D)
      .Property("anchorMin", &R::AnchorMin, &R::SetAnchorMin)
      .Property("anchorMax", &R::AnchorMax, &R::SetAnchorMax)
      .Property("pivot", &R::Pivot, &R::SetPivot)
      .Property("size", &R::SizeDelta, &R::SetSizeDelta)
      .Preset<std::string>("anchor", &R::SetAnchorPreset)
      .Preset<Vec4>("margin", &R::SetMargin)
      .Shorthand("anchor");
  DescribeAxis(t, "x", 0, &R::AnchoredPosition, &R::SetAnchoredPosition);
  DescribeAxis(t, "y", 1, &R::AnchoredPosition, &R::SetAnchoredPosition);
  DescribeAxis(t, "width", 0, &R::SizeDelta, &R::SetSizeDelta);
  DescribeAxis(t, "height", 1, &R::SizeDelta, &R::SetSizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 newPivot) {
  pivot = newPivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = position;
  Refresh();
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
  // Stores z, which Refresh reads back through LocalPosition. The x and y written here last only
  // until the next call works them out from the anchors.
  Transform::SetLocalPosition(position);
  SetAnchoredPosition(Vec2(position));
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  sizeDelta = delta;
  Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // Undoes OffsetMin and OffsetMax. With offsets 10 and -30 and pivot 0.5, the delta is -40 and
  // the position 10 - 20 = -10.
  anchoredPosition = min + sizeDelta * pivot;
  Refresh();
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorArea().size); }

void RectTransform::SetLocalPosition(Vec3 position) {
  const Rect area = AnchorArea();
  // Refresh solved for the offset. The rectangle does not depend on the position, so neither it
  // nor the children need to be worked out again.
  anchoredPosition = Vec2(position) - (area.min + area.size * pivot);
  Transform::SetLocalPosition(position);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Vec2 min = localRect.min;
  const Vec2 max = localRect.Max();
  return {TransformPoint({min, 0.f}), TransformPoint({min.x, max.y, 0.f}), TransformPoint({max, 0.f}),
          TransformPoint({max.x, min.y, 0.f})};
}

Rect RectTransform::WorldBounds() const {
  const auto [a, b, c, d] = WorldCorners();
  return Rect::FromMinMax(Vec2(glm::min(glm::min(a, b), glm::min(c, d))),
                          Vec2(glm::max(glm::max(a, b), glm::max(c, d))));
}

void RectTransform::Reattach(const Placement* world) {
  Refresh();
  Transform::Reattach(world);
}

void RectTransform::SetAnchorPreset(const std::string& name) {
  const auto preset = std::ranges::find(kAnchorPresets, name, &AnchorPreset::name);
  if (preset == std::end(kAnchorPresets)) Throw<std::invalid_argument>("unknown anchor \"{}\"", name);
  anchorMin = {preset->minX, preset->minY};
  anchorMax = {preset->maxX, preset->maxY};
  pivot = (anchorMin + anchorMax) * 0.5f;
  // A size that a base template gave would otherwise be added to the parent's.
  for (int axis = 0; axis < 2; ++axis) {
    if (anchorMin[axis] != anchorMax[axis]) sizeDelta[axis] = 0.f;
  }
  Refresh();
}

void RectTransform::SetMargin(Vec4 leftTopRightBottom) {
  // y is up, so the bottom gap belongs to the low corner and the top gap to the high one.
  const Vec2 lowGap(leftTopRightBottom[0], leftTopRightBottom[3]);
  const Vec2 highGap(leftTopRightBottom[2], leftTopRightBottom[1]);
  Vec2 min = OffsetMin();
  Vec2 max = OffsetMax();
  for (int axis = 0; axis < 2; ++axis) {
    if (anchorMin[axis] == anchorMax[axis]) continue;
    min[axis] = lowGap[axis];
    // Inward from the upper right anchor is negative. On a fully stretched axis of an 800 wide
    // parent, gaps of 20 give a delta of -40 and a width of 760.
    max[axis] = -highGap[axis];
  }
  SetOffsets(min, max);
}

Rect RectTransform::AnchorArea() const {
  const SceneObject* parent = Object().Parent();
  const Rect outer = parent && parent->FindRect() ? parent->FindRect()->localRect : Rect();
  // In the parent's own space, whose origin is its pivot. A parent 800 wide with pivot 0.5 starts
  // at -400, so anchors 0.25 and 0.75 give a start of -200 and a size of 400.
  return {outer.min + outer.size * anchorMin, outer.size * (anchorMax - anchorMin)};
}

void RectTransform::Refresh() {
  const Rect area = AnchorArea();
  // The base version is named because the override would overwrite anchoredPosition.
  Transform::SetLocalPosition({area.min + area.size * pivot + anchoredPosition, LocalPosition().z});

  const Vec2 size = area.size + sizeDelta;
  const Rect rect{-size * pivot, size};
  // Of this object, a child's anchor area uses only the rectangle, so a mere move stops here.
  if (std::exchange(localRect, rect) == rect) return;

  const SceneObject& object = Object();
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (RectTransform* child = object.Child(i)->FindRect()) child->Refresh();
  }
  // Runs after the children are laid out. The size is read anew each round, so a hook may add a
  // component without leaving a stale iterator.
  for (size_t i = 0; i < object.Components().size(); ++i) object.Components()[i]->Call(&Component::OnRectChanged);
}

}  // namespace lf
