#include "foundation/helpers/RectTransformExtensions.h"

#include "engine/scene/RectTransform.h"

namespace lf::RectTransformExtensions {
namespace {

struct Anchors {
  AnchorPresets preset;
  Vec2 min;
  Vec2 max;
};

constexpr Anchors kAnchors[] = {
    {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
    {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
    {AnchorPresets::TopRight, {1, 1}, {1, 1}},
    {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
    {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
    {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
    {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
    {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
    {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
    {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
    {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
    {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
    {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
    {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
    {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
};

// In the order of the enumeration.
constexpr Vec2 kPivots[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};

}  // namespace

AnchorPresets GetAnchorPresets(const RectTransform& source) {
  for (const Anchors& row : kAnchors) {
    if (Approximately(source.AnchorMin(), row.min) && Approximately(source.AnchorMax(), row.max)) return row.preset;
  }
  return AnchorPresets::UnKnown;
}

void SetAnchor(RectTransform& source, AnchorPresets allign, int offsetX, int offsetY) {
  source.SetAnchoredPosition(source.AnchoredPosition() + Vec2(offsetX, offsetY));
  const Anchors* row = std::ranges::find(kAnchors, allign, &Anchors::preset);
  if (row != std::end(kAnchors)) source.SetAnchors(row->min, row->max);
}

void SetPivot(RectTransform& source, PivotPresets preset) {
  if (const auto index = static_cast<size_t>(preset); index < std::size(kPivots)) source.SetPivot(kPivots[index]);
}

}  // namespace lf::RectTransformExtensions
