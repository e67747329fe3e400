/*
 * Runs one chest offer from setup to close. SetRedeem stores the offer, RefreshView draws it, and
 * a confirm reaches AdResult through an advertisement or directly when none is asked for. A
 * success there grants the chest. Granting and leaving both end in Finish, which reports the
 * outcome once and closes the page. hasResult limits confirming to one try, and a successful
 * purchase gives that try back, free of charge.
 */
#include "screens/store_and_rewards/chests/UI_RedeemChest.h"

#include "app/audio/AudioController.h"
#include "economy/chests/ChestSystem.h"
#include "economy/passes/VIPFunctionManager.h"
#include "economy/store/Buyable.h"
#include "engine/animation/Figure.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Button.h"
#include "screens/store_and_rewards/chests/UI_ChestList.h"
#include "services/ads/AdFactory.h"
#include "view/Overlays.h"
#include "view/ViewPages.h"
#include "view/elements/ViewElement.h"
#include "view/kit/LocalizeExtensions.h"

namespace lf {
namespace {

const RegisterTypes<UI_RedeemChest> registered;

// The first two results are sprite tags and the last is a term. AdType::None takes the last one,
// so the label turns free once OnBuyResult has set that type.
const char* PriceText(AdType adType) {
  if (adType == AdType::Reward) return "<sprite=6>";
  return adType == AdType::Interstitial ? "<sprite=7>" : "Store/Free";
}

}  // namespace

void UI_RedeemChest::Describe(Type<UI_RedeemChest>& t) {
  t.Field("title", &UI_RedeemChest::title)
      .Field("btnText", &UI_RedeemChest::btnText)
      .Field("confirmBtn", &UI_RedeemChest::confirmBtn)
      .Field("leaveBtn", &UI_RedeemChest::leaveBtn)
      .Field("chestFigure", &UI_RedeemChest::chestFigure)
      .Field("buyableViewElement", &UI_RedeemChest::buyableViewElement)
      .Field("buyable", &UI_RedeemChest::buyable);
}

void UI_RedeemChest::OnCreated() {
  confirmBtn->onClick.Add(this, [this] { OnClick(); });
  leaveBtn->onClick.Add(this, [this] { Finish(false); });
  buyable->SetFallbackToLocalizationKey(true);
}

void UI_RedeemChest::SetRedeem(AdType adType, const ChestSetting::ChestSettingDetail& offered,
                               Callback<bool> onFinish) {
  // The page object is used again for later offers, so both flags and the button must be reset
  // here, or a finished offer would block the next one.
  hasResult = isFinished = false;
  confirmBtn->SetInteractable(true);
  redeemAdType = adType;
  chest = offered;
  OnFinish = std::move(onFinish);
}

void UI_RedeemChest::OnBeforeShow() {
  // Paired with the removal in OnBeforeLeave, so that repeated shows do not stack handlers and a
  // purchase made while the page is away does not reach it.
  buyable->OnBuyResult.Add(this, [this](bool bought) { OnBuyResult(bought); });
}

void UI_RedeemChest::OnBeforeLeave() { buyable->OnBuyResult.RemoveAllOf(this); }

void UI_RedeemChest::RefreshView() {
  buyableViewElement->OnShow(!VIPFunctionManager::Instance().isRedeemVoidChest);
  LocalizeExtensions::SetText(*title, chest.Glyph() + " " + chest.DisplayName());
  LocalizeExtensions::SetText(*btnText, PriceText(redeemAdType));
  chestFigure->SetSkin(chest.skeletonSkinName);
  chestFigure->Play("Idle", true);
}

void UI_RedeemChest::OnClick() {
  // The order matters: a finished page returns before hasResult is touched, and otherwise the
  // exchange claims the try in the same step, so a second tap returns here.
  if (isFinished || std::exchange(hasResult, true)) return;
  confirmBtn->SetInteractable(false);
  const Callback<RewardResult> onResult(this, [this](RewardResult result) { AdResult(result); });
  if (redeemAdType == AdType::Reward) {
    AdFactory::Instance().ShowRewardedAds(onResult, "", "Redeem");
  } else if (redeemAdType == AdType::Interstitial) {
    AdFactory::Instance().ShowInterstitialAds(onResult);
  } else {
    AdResult(RewardResult::Success);
  }
}

void UI_RedeemChest::AdResult(RewardResult result) {
  // A failed advertisement leaves hasResult set and the confirm button locked. The player can
  // still leave, or buy the item, which unlocks the button.
  if (result != RewardResult::Success) return;
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_AdsRefresh);
  ChestSystem::Instance().GetNewChestById(chest.Id);
  UI_ChestList::Refresh();
  Finish(true);
}

void UI_RedeemChest::OnBuyResult(bool bought) {
  if (bought) {
    // Also after an advertisement was declined: the player has just paid for this chest.
    redeemAdType = AdType::None;
    // A declined advertisement had used up the try. With the type now None, the next tap goes
    // straight to AdResult with a success.
    hasResult = false;
    confirmBtn->SetInteractable(true);
  }
  RefreshView();
}

void UI_RedeemChest::Finish(bool isRedeemed) {
  // The flag is set before the callback runs, so a call to Finish from inside it, or a late tap on
  // leave, cannot report twice.
  if (std::exchange(isFinished, true)) return;
  OnFinish(isRedeemed);
  ClosePage();
}

void UI_RedeemChest::ClosePage() { Overlays::Leave(ViewPages::RedeemChest); }

}  // namespace lf
