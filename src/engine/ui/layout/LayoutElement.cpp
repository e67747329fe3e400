/*
 * Lets an object state its layout sizes by hand, or take the size its content prefers.
 * LayoutElement has the last word over the measured sizes in Layout::Measure, and
 * ContentSizeFitter writes the measured size into its rectangle. Changes to their fields are
 * noticed through Digest.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<LayoutElement, ContentSizeFitter> registered;

}  // namespace

void LayoutElement::Describe(Type<LayoutElement>& t) {
  t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight)
      .Field("maxWidth", &LayoutElement::maxWidth)
      .Field("maxHeight", &LayoutElement::maxHeight);
}

void LayoutElement::Override(LayoutSize& size, LayoutAxis axis) const {
  const LayoutSize own = axis == kAxisX ? LayoutSize{minWidth, preferredWidth, flexibleWidth}
                                        : LayoutSize{minHeight, preferredHeight, flexibleHeight};
  for (const auto member : {&LayoutSize::min, &LayoutSize::preferred, &LayoutSize::flexible}) {
    // Zero counts as a setting: preferredWidth 0 replaces a measured 120, while -1 keeps it.
    if (own.*member >= 0.f) size.*member = own.*member;
  }
  // Caps only the preferred size, after the override; a larger minimum still wins at the end of
  // Layout::Measure.
  if (axis == kAxisX && maxWidth >= 0.f) size.preferred = std::min(size.preferred, maxWidth);
  if (axis == kAxisY && maxHeight >= 0.f) size.preferred = std::min(size.preferred, maxHeight);
}

void LayoutElement::Digest(LayoutDigest& digest) const {
  // A field that Override reads but that is missing here could change without a rebuild.
  digest.Add(ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight,
             maxWidth, maxHeight);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& t) {
  t.Field("fit", &ContentSizeFitter::fit).Shorthand("fit");
}

float ContentSizeFitter::FittedSize(const RectTransform& rect, LayoutAxis axis) {
  const auto* fitter = rect.GetComponent<ContentSizeFitter>();
  const bool isFitted = fitter && fitter->IsEnabled() && Includes(fitter->fit, axis);
  // Measures afresh, so the answer holds even before the fitter has run. Without an enabled fitter
  // for this axis it is the present size.
  return isFitted ? Layout::Measure(rect.Object(), axis).preferred : rect.Size()[axis];
}

void ContentSizeFitter::Arrange(LayoutAxis axis) {
  if (!Includes(fit, axis)) return;
  RectTransform& rect = GetRect();
  Vec2 delta = rect.SizeDelta();
  // Size minus delta is the share that comes from the anchors. At size 300 and delta -20 it is
  // 320, so fitting to 200 needs a delta of -120.
  delta[axis] = FittedSize(rect, axis) - (rect.Size()[axis] - delta[axis]);
  rect.SetSizeDelta(delta);
}

void ContentSizeFitter::Digest(LayoutDigest& digest) const {
  // The rectangle's size is included so that a resize from outside makes the fitter run again.
  if (const RectTransform* rect = Object().FindRect()) digest.Add(fit, rect->Size());
}

}  // namespace lf
