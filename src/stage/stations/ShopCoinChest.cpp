// The chest beside the shop's counter, which an advertisement opens for a short while.
#include "app/audio/AudioController.h"
#include "engine/animation/Figure.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/Localize.h"
#include "run/GamePlayController.h"
#include "run/visuals/TrailParticlePool.h"
#include "screens/run_and_progress/stations/UI_ShopItemList.h"
#include "services/ServiceIds.h"
#include "services/ads/AdFactory.h"
#include "stage/stations/ShopController.h"
#include "view/kit/LocalizeExtensions.h"

namespace lf {
namespace {
constexpr float kFullBarWidth = 17.f;
constexpr float kOpeningSeconds = 0.55f;
// Caps the show and not the gain: for 250 coins 100 trails fly, while all 250 are added.
constexpr int kMostTrails = 100;
}  // namespace

void ShopController::OfferCoinChest() {
  isClickCoinChestAd = false;
  isCoinChestAdAvailable = true;
  adChestView->SetActive(true);
  adChestTip->SetActive(true);
  adChestAnimation->Play("Idle", true);
  adChestTextParams->SetParameter("amount", adChestCoin);
  adChestTextParams->SetParameter("time", RoundToInt(adChestDisapearTime));
  ShowCoinChestTime(adChestDisapearTime);
  // The visit owns it, so the count of an earlier shop cannot take this chest away.
  adChestLifeTask = GamePlayController::Instance().AddToUpdateExecuter({CountCoinChestDown(), Visit()});
}

Routine ShopController::CountCoinChestDown() {
  // The time starts to run when the shop is in view, so the approach costs the player nothing.
  co_await Until([this] { return isInStationView; });
  for (float left = adChestDisapearTime; left > 0.f; left -= Routine::Delta()) {
    ShowCoinChestTime(left);
    co_await NextFrame();
  }
  // From here on a click on the chest is ignored. If the view has left already, the disappearing
  // is skipped.
  isCoinChestAdAvailable = false;
  if (!isInStationView) co_return;
  adChestDisappearParticle->Play();
  adChestTip->SetActive(false);
  co_await adChestAnimation->Play("Disappear");
  adChestView->SetActive(false);
}

void ShopController::ShowCoinChestTime(float secondsLeft) {
  const std::string time = Format("{}{}{}", TruncateToInt(secondsLeft), Localization::UnitGap(),
                                  Localization::Translate("TimeFormat_Second"));
  LocalizeExtensions::SetText(*adChestTimerText, Localization::Translate("Store/TimeLimitOfferTip", {{"time", time}}));
  // The bar shrinks in step with the time: with 5 of 10 seconds left it is 8.5 wide, and the
  // particles sit at its end.
  const float width = kFullBarWidth * secondsLeft / adChestDisapearTime;
  adChestCountDownBarSprite->size = Vec2(width, 0.f) + adChestCountDownBarSizeHeight;
  adChestCountDownBarParticleTransform->SetLocalPosition({width, 0.f, 0.f});
}

void ShopController::OnClickCoinChest() {
  if (!isInStation || isClickCoinChestAd || !isCoinChestAdAvailable) return;
  GamePlayController::Instance().OnEnterPause();
  // Set before the advertisement starts, so a second click cannot start another. OnCoinChestAdEnd
  // then sets it by the result.
  isClickCoinChestAd = true;
  AdFactory::Instance().ShowRewardedAds({Visit(), [this](RewardResult result) { OnCoinChestAdEnd(result); }},
                                        ServiceIds::GetRewardAdId(ServiceIds::RewardAd::GamePlay), "ShopChestCoin");
}

// After a failure the mark is cleared, and the chest can be clicked again while its time lasts.
// The pause ends either way.
void ShopController::OnCoinChestAdEnd(RewardResult result) {
  isClickCoinChestAd = result == RewardResult::Success;
  if (isClickCoinChestAd) StartRoutine(OpenCoinChest());
  GamePlayController::Instance().OnEndPause();
}

Routine ShopController::OpenCoinChest() {
  // Stops the countdown, or it could make the chest disappear in the middle of its opening.
  // isCoinChestAdAvailable thus stays true, which LogVisit relies on.
  adChestLifeTask.Dispose();
  adChestOpenParticle->Play();
  adChestTip->SetActive(false);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_StoreAdChestOpen);
  // The coins are added at once. The trails that follow are only for show, so leaving early loses
  // nothing.
  GamePlayController::Instance().AddCoin(adChestCoin);

  co_await Seconds(kOpeningSeconds);
  adChestView->SetActive(false);
  for (int i = 0; i < std::min(adChestCoin, kMostTrails); ++i) {
    TrailParticlePool::Instance().SpawnTrail(TrailParticlePool::TrailType::Coin, adChestView->GetTransform().Position(),
                                             ClaimCoinPos->Position());
  }
  // A buy button is enabled or disabled when its item is selected. With more coins that may be out
  // of date, so the selection is dropped and the list redrawn.
  ClearSelection();
  List().FreshAllViewer();
}

}  // namespace lf
