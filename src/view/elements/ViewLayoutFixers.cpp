/*
 * Corrects an element's rectangle and layout around a show. ViewMarginFixer writes stored insets
 * back into the offsets before the show; the insets come from content or are measured from the
 * rectangle when content is read. ViewSystemLayoutRebuilder works after the show has started, and
 * on active objects only.
 */
#include "view/elements/ViewLayoutFixers.h"

#include "engine/reflect/Type.h"
#include "engine/ui/layout/Layout.h"

namespace lf {
namespace {

const RegisterTypes<ViewMarginFixer, ViewSystemLayoutRebuilder> registered;

// This relies on the order of AnchorPresets. StretchAll counts here and in StretchesUp, so it
// turns on the margins of both axes.
bool StretchesAcross(AnchorPresets anchor) {
  return anchor >= AnchorPresets::HorStretchTop && anchor <= AnchorPresets::StretchAll;
}

bool StretchesUp(AnchorPresets anchor) {
  return anchor == AnchorPresets::StretchAll ||
         (anchor >= AnchorPresets::VertStretchLeft && anchor <= AnchorPresets::VertStretchCenter);
}

}  // namespace

void ViewMarginFixer::Margin::Describe(Type<Margin>& t) {
  t.Field("modifyTop", &Margin::modifyTop)
      .Field("top", &Margin::top)
      .Field("modifyBottom", &Margin::modifyBottom)
      .Field("bottom", &Margin::bottom)
      .Field("modifyRight", &Margin::modifyRight)
      .Field("right", &Margin::right)
      .Field("modifyLeft", &Margin::modifyLeft)
      .Field("left", &Margin::left);
}

void ViewMarginFixer::Describe(Type<ViewMarginFixer>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("RebuildLayoutAfterFix", &ViewMarginFixer::RebuildLayoutAfterFix)
      .Field("margin", &ViewMarginFixer::margin);
}

void ViewMarginFixer::OnRead(const ContentNode& node) {
  if (!node.Find("margin")) SetModifyValueFromRectTransform();
}

void ViewMarginFixer::OnBeforeShow() {
  // The base raises OnBeforeShowHandler first, so offsets that its listeners set are overwritten
  // on the modified sides.
  ViewElementLifeCycle::OnBeforeShow();
  ApplyModifyValue();
}

void ViewMarginFixer::ApplyModifyValue() {
  RectTransform& rect = GetRect();
  const Vec2 min = rect.OffsetMin();
  const Vec2 max = rect.OffsetMax();
  // Right and top change sign because offsets grow to the right and up: a right margin of 20
  // becomes an offset of -20, which lies 20 inside the right anchor. A side that is not modified
  // keeps its offset.
  rect.SetOffsets({margin.modifyLeft ? margin.left : min.x, margin.modifyBottom ? margin.bottom : min.y},
                  {margin.modifyRight ? -margin.right : max.x, margin.modifyTop ? -margin.top : max.y});
  if (RebuildLayoutAfterFix && Object().IsActive()) Layout::MarkDirty(Object());
}

void ViewMarginFixer::AutoGuessFixTarget(AnchorPresets anchor) {
  if (anchor == AnchorPresets::UnKnown) anchor = RectTransformExtensions::GetAnchorPresets(GetRect());
  // For these two the modify flags stay as they were.
  if (anchor == AnchorPresets::UnKnown || anchor == AnchorPresets::BottomStretch) return;
  margin.modifyLeft = margin.modifyRight = StretchesAcross(anchor);
  margin.modifyTop = margin.modifyBottom = StretchesUp(anchor);
}

void ViewMarginFixer::SetModifyValueFromRectTransform() {
  const RectTransform& rect = GetRect();
  const AnchorPresets anchor = RectTransformExtensions::GetAnchorPresets(rect);
  AutoGuessFixTarget(anchor);
  const bool across = StretchesAcross(anchor);
  const bool up = StretchesUp(anchor);
  if (!across && !up) return;
  margin.left = across ? rect.OffsetMin().x : 0.f;
  margin.right = across ? -rect.OffsetMax().x : 0.f;
  margin.bottom = up ? rect.OffsetMin().y : 0.f;
  margin.top = up ? -rect.OffsetMax().y : 0.f;
}

void ViewSystemLayoutRebuilder::OnStartShow() {
  if (Object().IsActive()) StartRoutine(RebuildLayout());
}

Routine ViewSystemLayoutRebuilder::RebuildLayout() {
  // Waiting lets changes made in the show's own frame be part of the rebuild.
  co_await NextFrame();
  Layout::RebuildNow(Object());
}

}  // namespace lf
