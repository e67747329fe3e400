// The overlays about a stone's ranks: the step to its next rank or star, and the table of all its ranks.
#pragma once

#include "screens/run_and_progress/stones/UI_StoneBase.h"
#include "view/design/ViewBindings.h"

namespace lf {

// It only asks. The detail overlay does the rank-up once it is back, so that the player sees it happen there.
class UI_StoneRankUp : public UI_StoneBase {
 public:
  Ref<Button> LevelUpBtn;

  static void Describe(Type<UI_StoneRankUp>& t);

  void SetupView() override;
  void ClosePage() override;
  int GetNextLevelMeditationPoint() const { return stone->GetNextLevelMeditationPoint(); }

 protected:
  void OnCreated() override;

 private:
  void Confirm();
  void ShowStars(SceneObject& root, int lastLit);

  Ref<ViewElement> abalityTextViewElement;
  Ref<SceneObject> abalityTextRoot;
  ViewElementRequestedPool abalityViewElementPool;
  Ref<SceneObject> levelupRewardBoxRoot;
  Ref<SceneObject> rankPreview;
  Ref<UiGradient> rankBefore;
  Ref<UiGradient> rankAfter;
  Ref<SceneObject> starPreview;
  Ref<SceneObject> starRootBefore;
  Ref<SceneObject> starRootAfter;
  Ref<ViewElement> starViewElement;
  ViewElementRequestedPool starViewElementPool;
  ViewOverrideList starOverridedata;  // turns a star off
  Ref<Localize> meditationPointText;
  Ref<Button> meditationPointBoxBtn;
};

// Also what the player sees of a stone that is not owned yet.
class UI_StoneRankInfo : public UI_StoneBase {
 public:
  static void Describe(Type<UI_StoneRankInfo>& t);

  // `onClose` must take the overlay away.
  static void Show(std::shared_ptr<StoneStatus> stone, Callback<> onClose);
  void SetLeaveAction(Callback<> action) { onClose = std::move(action); }
  void SetupView() override;
  void ClosePage() override { onClose(); }

  void OnBeforeLeave() override;

 protected:
  void OnCreated() override;

 private:
  Ref<SceneObject> rankInfoRoot;
  Ref<ViewElement> rankInfoViewElement;  // links "BG" and "Text"
  ViewElementRequestedPool rankInfoViewElementPool;
  Ref<Figure> skeleton;
  Ref<Localize> titleText;
  Callback<> onClose;
};

}  // namespace lf
