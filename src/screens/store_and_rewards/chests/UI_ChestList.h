// The row of stacked chests on the home page.
#pragma once

#include <string>
#include <vector>

#include "economy/chests/ChestSetting.h"
#include "engine/render/Material.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Image;
class Localize;
class Text;
class UiShadow;

// One slot of the stack, or the offer of a further one.
class UI_ChestListFrame : public Component {
 public:
  LF_NESTED_ENUM(ChestFrameStatus, Disable, Empty, PlusBtn, Unlock, Stack, Complete, New);

  int index = -1;  // -1 for the offer
  Ref<Button> chestButton;
  Ref<Button> addUnlockerButton;
  Ref<Image> chestImage;
  std::shared_ptr<Sprite> noChestSprite;
  Ref<UiShadow> chestShadow;
  Material shineMaterial;
  Ref<Image> chestBoxBG;
  Ref<Image> bgImage;  // the card behind a waiting chest, with its price
  Ref<Text> priceText;
  Ref<SceneObject> clickTip;
  Ref<Localize> localizeText;

  static void Describe(Type<UI_ChestListFrame>& t);

  // Empty when there is no chest.
  std::string chestSettingId() const;
  ChestFrameStatus currentStatus() const;
  void RefreshView();
  void OpenChestDialog();

 private:
  void FlyIn(std::shared_ptr<Sprite> icon);

  Ref<Image> arrivingChest;
};

class UI_ChestList : public Component, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  std::vector<Ref<UI_ChestListFrame>> chestListFrames;
  Ref<UI_ChestListFrame> plusBtnFrame;
  Color lastColor = Color::White();

  static void Describe(Type<UI_ChestList>& t);
  // Redraws the game's list, whether it is up or not.
  static void Refresh();

  void RefreshView();
  void RefreshColor();
  // The further slot comes with the battle pass.
  void OnAddUnlockerButtonClick();
  void OnBuyResult(bool /*result*/) { RefreshView(); }

  void OnStartShow() override { RefreshView(); }

 protected:
  void OnCreated() override;
};

}  // namespace lf
