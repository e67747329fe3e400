// Lets the layout on its object work for one frame at each show, so that the children are then free to move.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class ContentSizeFitter;
class LayoutGroup;

class UI_ClacLayoutGroupOnce : public Component, public IViewElementLifeCycle {
 public:
  Ref<LayoutGroup> layoutGroup;
  Ref<ContentSizeFitter> contentSizeFitter;  // may be missing
  bool clacWhenAwake = true;

  // On an inactive object the pass is made at creation, if that is still to come.
  void ClacLayoutGroup();
  // Each takes the component from its own object and disables it.
  void AutoCatchLayoutGroup();
  void AutoCatchContentSizeFitter();

  void OnBeforeShow() override { ClacLayoutGroup(); }
  static void Describe(Type<UI_ClacLayoutGroupOnce>& t);

 protected:
  void OnCreated() override;

 private:
  Routine LayOutOnce();
  void EnableLayout(bool enabled);

  bool isReservation = false;
};

}  // namespace lf
