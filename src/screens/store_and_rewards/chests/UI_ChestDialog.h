// Shows a chest and what it may hold. For a stacked chest it offers to open it; other screens use it as a preview.
#pragma once

#include <memory>
#include <string>

#include "economy/chests/ChestSetting.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

class Button;
class Figure;
class Localize;
class LocalizeParams;
class UI_BtnVisualControlPalette;

class UI_ChestDialog : public Component, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  static constexpr int kPreview = -1;

  std::string chestSettingId;
  int stackIndex = kPreview;
  int amount = 1;

  Ref<Localize> titleText;
  Ref<Localize> subNameText;
  Ref<Localize> desText;
  Ref<LocalizeParams> chestAmountHint;
  Ref<Localize> contentInfoText;
  Ref<Figure> chestFigure;
  Ref<Button> BtnBack;
  Ref<ViewElement> BtnUnlockWithKeyViewElement;  // manual-only
  std::shared_ptr<UI_BtnVisualControlPalette> orangePalette;
  std::shared_ptr<UI_BtnVisualControlPalette> bluePalette;
  Ref<ViewElement> contentViewElement;  // links "Icon" and "Text"
  Ref<SceneObject> abalityTextRoot;

  static void Describe(Type<UI_ChestDialog>& t);
  // Opens the dialog for a chest that the player does not hold, or changes the chest that it shows.
  static void ShowPreview(const std::string& settingId, int count = 1);

  void SetChest(std::string newChestSettingId, int newStackIndex, int newAmount);
  void RefreshView();
  // Outlives the dialog's showing, so it must not be started on the dialog itself.
  Routine OpenChest();
  void CloseDialog(bool waitPervious);
  void RefreshRelateView();

  void OnStartShow() override;

 protected:
  void OnCreated() override;

 private:
  void RefreshUnlockButton(int keys);
  void RefreshPrizes(const ChestSetting::ChestSettingDetail& chest);
  void AddPrizeSlot(std::shared_ptr<Sprite> icon, const std::string& text);

  ViewElementRequestedPool contentViewElementPool;
  bool hasOpened = false;  // in this showing
};

}  // namespace lf
