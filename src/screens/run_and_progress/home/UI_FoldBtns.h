// The column of buttons at the side of the home page. Folded, it keeps only those that are always there or have a red
// dot. It is a notifier only to ask for the dots, and chooses its buttons when it shows or folds.
#pragma once

#include "view/kit/UI_Notify.h"

namespace lf {

class Button;
class UiFlip;
class VerticalLayout;

class UI_FoldBtns : public UI_Notify {
 public:
  static void Describe(Type<UI_FoldBtns>& t);
  // As the column was last seen.
  static bool IsFold();

  void OnFoldClick();
  void ChechVisable(bool perferState);
  void SwitchFold();
  void RebuildRoot();

  void ApplyNotify(bool) override {}
  void OnBeforeShow() override {}
  void OnStartShow() override;

 protected:
  void OnCreated() override;

 private:
  bool state = false;  // unfolded
  Ref<Button> foldBtn;
  Ref<UiFlip> flippable;
  Ref<RectTransform> btnLayout;
  Ref<VerticalLayout> layout;
  Ref<RectTransform> root;

  Ref<Button> settingBtn;
  Ref<Button> heroRoadBtn;
  // Each of these is also an element that only code shows.
  Ref<Button> mailBtn;
  Ref<Button> missionBtn;
  Ref<Button> battlePassBtn;
  Ref<Button> dailyBtn;
  Ref<Button> leaderboardBtn;
  Ref<Button> monthyBtn;
  Ref<Button> trophyBtn;
};

}  // namespace lf
