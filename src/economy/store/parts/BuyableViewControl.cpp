/*
 * Applies a store item's look to the scene objects under it: colours, shard preview,
 * struck-through price and sold-out cover. Other parts of the item drive it through the setters,
 * as the verifier does with SetVerifierView. Children looked up by path may be absent and are then
 * skipped, while the references for the background, gradients, palette and preview are used
 * unchecked and must be assigned before their setters run.
 */
#include "economy/store/parts/BuyableViewControl.h"

#include "economy/purchase/IAPPriceLabels.h"
#include "economy/store/StoreSetting.h"
#include "economy/store/StoreSystem.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "view/kit/buttons/UI_BtnVisualControl.h"

namespace lf {
namespace {

const RegisterTypes<BuyableViewControl> registered;

// The item width that makes one unit of the star emitter's area, so an item 312 wide gets an area
// of 2.
constexpr float kWidthOfOneStarUnit = 156.f;

}  // namespace

void BuyableViewControl::Describe(Type<BuyableViewControl>& t) {
  t.Field("isIgnoreOverride", &BuyableViewControl::isIgnoreOverride)
      .Field("bg", &BuyableViewControl::bg)
      .Field("glowOutline", &BuyableViewControl::glowOutline)
      .Field("titleBG", &BuyableViewControl::titleBG)
      .Field("priceGradient", &BuyableViewControl::priceGradient)
      .Field("btnVisualControlPalette", &BuyableViewControl::btnVisualControlPalette)
      .Field("amount", &BuyableViewControl::amount)
      .Field("amountPreview", &BuyableViewControl::amountPreview)
      .Field("previewAmountText", &BuyableViewControl::previewAmountText)
      .Field("starParticle", &BuyableViewControl::starParticle)
      .Field("deletePriceIAPProductId", &BuyableViewControl::deletePriceIAPProductId)
      .Field("deletePrice", &BuyableViewControl::deletePrice)
      .Field("isOverridePriceColor", &BuyableViewControl::isOverridePriceColor)
      .Field("priceColorType", &BuyableViewControl::priceColorType);
}

// An empty price hides the label, so items without a struck-through price need no other setup.
void BuyableViewControl::RefreshDeletePrice() {
  SceneObject* label = Object().Find("Viewport/PriceBG/Price/Text_Delete");
  if (!label) return;
  const std::string price = GetDeletePrice();
  label->RequireComponent<Text>().SetText(price);
  label->SetActive(!price.empty());
}

std::string BuyableViewControl::GetDeletePrice() const {
  if (!deletePriceIAPProductId.empty()) return IAPPriceGetSetter::GetDeletePrice(deletePriceIAPProductId);
  // Inactive children count too, so a hidden sale label still supplies the price. Once such a
  // component is found its answer is final, even if empty; the fixed text serves only when there
  // is none.
  const auto* sale = GetComponentInChildren<IAPPriceSaleGetSetter>(Search::IncludeInactive);
  return sale ? sale->GetDeletePrice() : deletePrice;
}

std::string BuyableViewControl::GetDiscountHintText() const {
  const SceneObject* label = Object().Find("HighLightColorBar/TitleText");
  if (!label) return {};
  // The label of an item that was never on screen has not been translated yet.
  if (Localize* localize = label->GetComponent<Localize>()) localize->Refresh();
  return label->RequireComponent<Text>().GetText();
}

// Shows the parent of the amount slider, which DisablePreview hides again. The ratios reach the
// sliders as given. The text puts current first, the reverse of the parameter order: require 50
// and current 30 read "30/50".
void BuyableViewControl::SetPreview(float previewRatio, float currentRatio, int require, int current) {
  amount->Object().Parent()->SetActive(true);
  amount->SetValue(currentRatio);
  amountPreview->SetValue(previewRatio);
  previewAmountText->SetText(Format("{}/{}", current, require));
}

void BuyableViewControl::DisablePreview() { amount->Object().Parent()->SetActive(false); }

void BuyableViewControl::SetColor(StoreColorType colorType) {
  // Comes before the early return, so that an item keeping its own colours still has its stars
  // fitted to its width.
  FitStars();
  if (isIgnoreOverride) return;
  const StoreSetting& setting = StoreSystem::Setting();
  const StoreSetting::ColorPreset title = setting.GetTitleColor(colorType);
  bg->SetSprite(setting.GetImageColor(colorType).sprite);
  titleBG->SetColors(title.Vertex1, title.Vertex2);
  btnVisualControlPalette->SetPalette(setting.GetPaletteColor(colorType).palette);
}

// Does not look at isIgnoreOverride: the price keeps a colour of its own only through
// isOverridePriceColor.
void BuyableViewControl::SetPriceBG(StoreColorType colorType) {
  const auto preset = StoreSystem::Setting().GetPriceColor(isOverridePriceColor ? priceColorType : colorType);
  priceGradient->SetColors(preset.Vertex1, preset.Vertex2);
}

// The block covers the item while it is unavailable. The term is set in both cases, so the text
// does not depend on which state came first.
void BuyableViewControl::SetVerifierView(bool available, const std::string& term) {
  if (SceneObject* block = Object().Find("Viewport/Block")) block->SetActive(!available);
  if (SceneObject* label = Object().Find("Viewport/Block/Text")) label->RequireComponent<Localize>().SetTerm(term);
}

void BuyableViewControl::FitStars() {
  if (starParticle) starParticle->area.x = GetRect().Size().x / kWidthOfOneStarUnit;
}

}  // namespace lf
