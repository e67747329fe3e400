// A store item's look: its colours, outline, shard preview, struck-through price, and the cover of a sold-out item.
#pragma once

#include "economy/store/Buyable.h"

namespace lf {

class Image;
class ParticleSystem;
class Slider;
class UI_BtnVisualControl;
class UiGradient;

class BuyableViewControl : public Component {
 public:
  bool isIgnoreOverride = false;  // the item keeps its own colours
  Ref<Image> bg;
  Ref<SceneObject> glowOutline;
  Ref<UiGradient> titleBG;
  Ref<UiGradient> priceGradient;
  Ref<UI_BtnVisualControl> btnVisualControlPalette;
  Ref<Slider> amount;
  Ref<Slider> amountPreview;
  Ref<Text> previewAmountText;
  Ref<ParticleSystem> starParticle;
  // The struck-through price: this product's, else that of an IAPPriceSaleGetSetter below, else the fixed text.
  std::string deletePriceIAPProductId;
  std::string deletePrice;
  bool isOverridePriceColor = false;
  StoreColorType priceColorType = StoreColorType::Blue;

  static void Describe(Type<BuyableViewControl>& t);

  void Init() { RefreshDeletePrice(); }
  void RefreshDeletePrice();
  std::string GetDeletePrice() const;
  std::string GetDiscountHintText() const;

  void SetPreview(float previewRatio, float currentRatio, int require, int current);
  void DisablePreview();
  void SetOutline(bool show) { glowOutline->SetActive(show); }
  void SetColor(StoreColorType colorType);
  void SetPriceBG(StoreColorType colorType);
  void SetVerifierView(bool available, const std::string& term);

 private:
  void OnRectChanged() override { FitStars(); }
  void FitStars();
};

}  // namespace lf
