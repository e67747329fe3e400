// The tile of one stone, which every list, slot and picker uses. A tap opens the stone, and holding it opens a menu.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "progression/stones/StoneStatus.h"
#include "view/kit/buttons/HapticButton.h"

namespace lf {

class Image;
class Text;
class UI_ProgressBar;
class UiGradient;

// Where a stone overlay goes back to.
LF_ENUM(StoneComeFrom, Goddness, ScrollView, ConfirmFight);

class UI_StoneLvTab : public Component {
 public:
  Ref<Text> levelText;
  Ref<Image> textBG;

  static void Describe(Type<UI_StoneLvTab>& t);
};

class UI_StoneBox : public Component {
 public:
  // Owned, not owned, and all in the colours of its rank.
  enum class StoneBoxState { Normal, InProcess, Combine };

  Ref<HapticButton> hapticButton;
  std::shared_ptr<StoneStatus> stone;

  // Whether the caller would have the armour mark shown; the mark stays hidden all the same.
  bool showAromor = true;
  // These take effect at the next SetStone or RefreshView.
  bool showLevel = true;
  bool showNotifyHint = true;
  bool forceShowEquipHint = false;
  bool useBigPic = false;
  bool isOwnedHint = false;
  Callback<> overrideClickAction;  // replaces the tap, and switches holding off

  static void Describe(Type<UI_StoneBox>& t);

  void SetStone(std::shared_ptr<StoneStatus> shown);
  const std::shared_ptr<StoneStatus>& GetStone() const { return stone; }
  void RefreshView(StoneBoxState state);
  bool IsStoneLevelUpNeedPiece() const;

  static void ShowStoneInfo(const std::shared_ptr<StoneStatus>& stone);
  static void OnStoneClick(const std::shared_ptr<StoneStatus>& stone);
  static void OnStoneLongPress(const Transform& target, const std::shared_ptr<StoneStatus>& stone);

 private:
  void ShowHints();
  void Paint(StoneBoxState state);
  void BindButton();
  void ShowShards();

  Ref<UiGradient> gradientBG;
  Ref<UiGradient> gradientFrame;
  StoneDataGroup::GradientColor Normal_boxBG;
  StoneDataGroup::GradientColor InProcess_boxBG;
  StoneDataGroup::GradientColor InProcess_frameBG;
  Ref<UI_ProgressBar> progressBar;
  Ref<SceneObject> ArmorIcon;  // hidden at every refresh
  Ref<UI_StoneLvTab> levelTab;
  Ref<Image> piece;
  Ref<SceneObject> canEquipHint;
  Ref<SceneObject> newStoneHint;
  Ref<SceneObject> levelUpHint;
  Ref<SceneObject> ownedHintObj;
};

}  // namespace lf
