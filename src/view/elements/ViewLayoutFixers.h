// Listeners that put an element's layout right when it shows.
#pragma once

#include "foundation/helpers/RectTransformExtensions.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class ContentNode;

// Placing an element zeroes its anchored position, which spoils uneven margins. This sets them before each show.
class ViewMarginFixer : public ViewElementLifeCycle {
 public:
  // Insets from the anchors.
  struct Margin {
    bool modifyTop = true;
    float top = 0.f;
    bool modifyBottom = true;
    float bottom = 0.f;
    bool modifyRight = true;
    float right = 0.f;
    bool modifyLeft = true;
    float left = 0.f;

    static void Describe(Type<Margin>& t);
  };

  bool RebuildLayoutAfterFix = false;
  Margin margin;

  void ApplyModifyValue();
  // Modifies only the sides on which the anchors stretch. By default it goes by the rectangle's own anchors.
  void AutoGuessFixTarget(AnchorPresets anchor = AnchorPresets::UnKnown);
  // Takes the margins that the rectangle has now. Content that gives no `margin` gets these.
  void SetModifyValueFromRectTransform();

  void OnBeforeShow() override;

  static void Describe(Type<ViewMarginFixer>& t);
  void OnRead(const ContentNode& node);
};

// Rebuilds the layout one frame after a show has started. It must be on the element's own object.
class ViewSystemLayoutRebuilder : public Component, public IViewElementLifeCycle {
 public:
  Routine RebuildLayout();
  void OnStartShow() override;
};

}  // namespace lf
