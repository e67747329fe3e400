// The detail overlay of a stone that the player owns: its effects, and the buttons that level it and install it.
#pragma once

#include "screens/run_and_progress/stones/UI_StoneBase.h"
#include "screens/run_and_progress/stones/UI_StoneBox.h"

namespace lf {

class UI_CharacterInfoValueList;

class UI_StoneInfo : public UI_StoneBase {
 public:
  Ref<Button> EquipBtn;
  Ref<Button> LevelUpBtn;
  StoneComeFrom comeFrom = StoneComeFrom::ScrollView;
  // A rank-up was confirmed, and runs once this overlay is back.
  bool isWaitingForRankUp = false;

  static void Describe(Type<UI_StoneInfo>& t);

  void SetupView() override;
  void ClosePage() override;
  void LevelUpOrRankUp();
  void EquipStone();
  bool IsTutorialCanLevelUp() const;
  int GetMeditationPoint() const { return stone->GetCurrentLevelMeditationPoint(); }

 protected:
  void OnCreated() override;

 private:
  void ShowLevelUp();
  void ShowEquip();
  void ShowShards();
  void OnLevelUpPressed();
  void ShowNewRank() const;

  Ref<Localize> stoneName;
  Ref<Text> levelText;
  Ref<UiGradient> rankBar;
  Ref<UiGradient> rankBg;
  Ref<Figure> skeleton;
  Ref<UI_CharacterInfoValueList> valueList;
  Ref<SceneObject> rankEffectDesBox;
  Ref<SceneObject> abalityTextRoot;
  Ref<ViewElement> abalityTextViewElement;
  ViewElementRequestedPool abalityViewElementPool;
  Ref<SceneObject> levelupRewardBoxRoot;
  Ref<Localize> meditationPointText;
  Ref<Button> meditationPointBoxBtn;
  Ref<Button> infoBtn;
  Ref<Button> infoBtn_OnRankFlag;
  std::vector<Ref<Image>> stonePieceIcon;
  Ref<Text> stonePieceAmountText;
  std::vector<Ref<ParticleSystem>> levelUpParticles;
  std::vector<Ref<ParticleSystem>> starUpParticles;
};

}  // namespace lf
