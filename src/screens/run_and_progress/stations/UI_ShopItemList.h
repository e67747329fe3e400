// The wares on the shop's page. ShopController fills the list and handles its taps.
#pragma once

#include "screens/run_and_progress/stations/StageStationItemListBase.h"

namespace lf {

class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;

class UI_ShopItemViewer : public UI_ItemViewerBase {
 public:
  Ref<Button> btnBuy;

  static void Describe(Type<UI_ShopItemViewer>& t);
  void FreshViewer(const StageStationItemDataUsageBase& data) override;

  // The ring that fills while the keeper fetches the next ware.
  void ShowPreparing(float seconds);
  void HidePreparing();
  void PlayRefreshParticle();

 private:
  Ref<Text> textPrice;
  Ref<Text> textName;  // optional: the ware's name, so that a glance tells the wares apart
  Ref<Text> textSoldOut;
  Ref<Image> icon;
  Ref<ParticleSystem> refreshParticle;  // optional
  Ref<Image> preparingProgressImage;
  Ref<CanvasGroup> preparingRootCanvasGroup;
  Color normalPriceColor;
  Color warningPriceColor;
};

class UI_ShopItemList : public StageStationItemListBase {
 public:
  UI_ShopItemViewer& Slot(int index) const { return dynamic_cast<UI_ShopItemViewer&>(*viewers.at(index)); }
};

}  // namespace lf
