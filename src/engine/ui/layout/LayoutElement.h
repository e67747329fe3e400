// Components that state an object's size in a layout, or give it the size that its content asks for.
#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/ui/layout/Layout.h"

namespace lf {

// Overrules what the object's other components ask for. A negative number leaves theirs.
class LayoutElement : public LayoutComponent {
 public:
  // The parent's layout group neither moves the object nor leaves room for it.
  bool ignoreLayout = false;
  float minWidth = -1.f;
  float minHeight = -1.f;
  float preferredWidth = -1.f;
  float preferredHeight = -1.f;
  float flexibleWidth = -1.f;
  float flexibleHeight = -1.f;
  // Limits the preferred width, so that a text wraps only once it is long.
  float maxWidth = -1.f;
  // Limits the preferred height, so that a long text shrinks rather than grow past it.
  float maxHeight = -1.f;

  void Override(LayoutSize& size, LayoutAxis axis) const;
  static void Describe(Type<LayoutElement>& t);

 private:
  void Digest(LayoutDigest& digest) const override;
};

LF_ENUM(LayoutAxes, None, Width, Height, Both);

constexpr bool Includes(LayoutAxes axes, LayoutAxis axis) {
  return axes == LayoutAxes::Both || axes == (axis == kAxisX ? LayoutAxes::Width : LayoutAxes::Height);
}

// Gives its rectangle the preferred size of the text, picture or layout group on the same object. It grows away from
// its pivot.
class ContentSizeFitter : public LayoutController {
 public:
  LayoutAxes fit = LayoutAxes::Height;

  // The size that the object has once its own fitter, if any, has run.
  static float FittedSize(const RectTransform& rect, LayoutAxis axis);

  void Arrange(LayoutAxis axis) override;
  static void Describe(Type<ContentSizeFitter>& t);

 private:
  void Digest(LayoutDigest& digest) const override;
};

}  // namespace lf
