/*
 * Draws the shop's slots from two sources: the picture and name come from the ware, while price,
 * stock and whether the coins suffice are asked of ShopController by slot index. FreshViewer
 * redraws a slot as a whole; the preparing ring is switched separately, by ShowPreparing and
 * HidePreparing.
 */
#include "screens/run_and_progress/stations/UI_ShopItemList.h"

#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "stage/stations/ShopController.h"

namespace lf {
namespace {
const RegisterTypes<UI_ShopItemViewer, UI_ShopItemList> registered;

constexpr float kSoldOutAlpha = 0.5f;
constexpr float kPreparingFadeSeconds = 0.8f;
}  // namespace

void UI_ShopItemViewer::Describe(Type<UI_ShopItemViewer>& t) {
  t.Base<UI_ItemViewerBase>()
      .Field("btnBuy", &UI_ShopItemViewer::btnBuy)
      .Field("textPrice", &UI_ShopItemViewer::textPrice)
      .Field("textName", &UI_ShopItemViewer::textName)
      .Field("textSoldOut", &UI_ShopItemViewer::textSoldOut)
      .Field("icon", &UI_ShopItemViewer::icon)
      .Field("refreshParticle", &UI_ShopItemViewer::refreshParticle)
      .Field("preparingProgressImage", &UI_ShopItemViewer::preparingProgressImage)
      .Field("preparingRootCanvasGroup", &UI_ShopItemViewer::preparingRootCanvasGroup)
      .Field("normalPriceColor", &UI_ShopItemViewer::normalPriceColor)
      .Field("warningPriceColor", &UI_ShopItemViewer::warningPriceColor);
}

void UI_ShopItemViewer::FreshViewer(const StageStationItemDataUsageBase& data) {
  // Any other kind of offer makes this cast throw.
  const auto& item = dynamic_cast<const ShopItemDataUsage&>(data);
  const ShopController& shop = ShopController::Instance();
  const bool isSoldOut = shop.CheckItemIsSoldOut(index);
  icon->SetSprite(item.itemData->image);
  if (textName) textName->SetText(item.LocalizedTitle());
  icon->SetAlpha(isSoldOut ? kSoldOutAlpha : 1.f);
  textPrice->SetText(Format("<sprite=11>{}", shop.GetCalcedPrice(index, item)));
  textPrice->SetColor(shop.CheckCoinIsEnough(index, item) ? normalPriceColor : warningPriceColor);
  // Price and sold-out label share one flag, so exactly one of them is active.
  textPrice->Object().SetActive(!isSoldOut);
  textSoldOut->Object().SetActive(isSoldOut);
  // A run that is quit drops its refills half way.
  if (!isSoldOut) HidePreparing();
}

// The fill and the fade start together from zero but run apart: with 4 seconds the ring is full
// after 4, while its group is opaque after 0.8.
void UI_ShopItemViewer::ShowPreparing(float seconds) {
  preparingRootCanvasGroup->Object().SetActive(true);
  TweenFill(preparingProgressImage, 1.f, seconds).From(0.f);
  TweenAlpha(preparingRootCanvasGroup, 1.f, kPreparingFadeSeconds).From(0.f);
}

void UI_ShopItemViewer::HidePreparing() { preparingRootCanvasGroup->Object().SetActive(false); }

void UI_ShopItemViewer::PlayRefreshParticle() {
  // A slot without the effect skips it.
  if (refreshParticle) refreshParticle->Play();
}

}  // namespace lf
