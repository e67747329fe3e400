// Two panels that put a price on a stone: making one that is not owned, and its next level. No screen opens them yet.
#pragma once

#include "screens/run_and_progress/stones/UI_StoneBase.h"
#include "screens/run_and_progress/stones/UI_StoneBox.h"

namespace lf {

class UI_Stone_NotOwned : public UI_StoneBase {
 public:
  StoneComeFrom comeFrom = StoneComeFrom::ScrollView;

  static void Describe(Type<UI_Stone_NotOwned>& t);

  // Throws when making the stone has no price.
  void SetupView() override;
  void ClosePage() override;

 protected:
  void OnCreated() override;

 private:
  void Generate();

  Ref<Localize> desTextLocalize;
  Ref<UI_ProgressBar> progressBar;
  Ref<Button> generateBtn;
  Ref<Image> gemIcon;
  Ref<Image> stoneIcon;
};

class UI_StoneLevelUp : public UI_StoneBase {
 public:
  LF_NESTED_ENUM(PanelType, Rank, Level);

  static void Describe(Type<UI_StoneLevelUp>& t);

  void SetPanelType(PanelType type) { panelType = type; }
  void SetupView() override;
  void ClosePage() override;
  // Stones are levelled on the detail overlay: this only says that it cannot be done here.
  void LevelUpOrRankUp();

 protected:
  void OnCreated() override;

 private:
  Ref<SceneObject> RankUpPanel;
  Ref<SceneObject> LevelUpPanel;
  Ref<Localize> actionBtnText;
  Ref<Button> actionBtn;
  Ref<UI_StoneLvTab> beforeTab;
  Ref<UI_StoneLvTab> afterTab;
  PanelType panelType = PanelType::Level;
};

}  // namespace lf
