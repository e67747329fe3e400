// One step of the battle pass page: its threshold on a piece of the progress bar, between its two prize boxes.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lf {

struct BattlePassStatus;
class Button;
class Image;
class ParticleSystem;
class Slider;
class Text;
class UI_BattlePassRow;
class UI_BtnVisualControl;
class UI_BtnVisualControlPalette;
class UiGradient;

// Its own object pulses, so the button is a child.
class UI_BattlePassRewardBox : public Component {
 public:
  static void Describe(Type<UI_BattlePassRewardBox>& t);
  void SetView(int step, bool isExtraPrize, UI_BattlePassRow& owningRow);

 private:
  using Palette = std::shared_ptr<UI_BtnVisualControlPalette>;

  void OnCreated() override;
  BattlePassStatus& Status() const;
  void Refresh();
  void SetLook(const Palette& palette, bool isPulsing);
  void OnClick();
  void PreviewChest() const;

  Ref<Image> Icon;
  Ref<Text> text;
  Ref<SceneObject> checkObj;
  Ref<SceneObject> lockObj;
  Ref<SceneObject> glowObj;
  Ref<SceneObject> darkCover;
  Ref<Button> button;
  Ref<Button> infoBtn;
  Ref<UI_BtnVisualControl> btnVisualControl;
  Ref<UI_BtnVisualControl> infoBtnVisualControl;
  Palette normalPalette;
  Palette rewardPalette;
  Palette rewardedPalette;
  Ref<ParticleSystem> GetRewardSpawnParticle;

  int index = -1;
  bool isExtra = false;
  Ref<UI_BattlePassRow> row;
};

class UI_BattlePassRow : public Component {
 public:
  // As it was when the row was made. It makes a locked extra prize pulse.
  bool isGoalAchieved = false;

  static void Describe(Type<UI_BattlePassRow>& t);

  // `progress` is the last step reached, and `left` the share of the way to the next.
  void SetRow(int progress, int step);
  void Refresh(int progress, float left);
  // Points at the tokens that this step needs.
  void HintProgress();

 private:
  Ref<SceneObject> BG;
  Ref<UI_BattlePassRewardBox> normalBox;
  Ref<UI_BattlePassRewardBox> extraBox;
  Ref<Slider> progressBar;
  Ref<SceneObject> completeBar;
  Ref<Text> text;
  Ref<UiGradient> gradient;
  Color rewardColor1;
  Color rewardColor2;
  Color normalColor1;
  Color normalColor2;

  Tween hintTween;
  int index = 0;
};

}  // namespace lf
