/*
 * Draws developer buttons over the running game and acts on a press in the same GUI pass. The
 * overlays can outlive a reload and appear before the game is ready, so each OnGui asks
 * IsGameStarted before it touches a game singleton. TmpDebug changes stored data and then
 * refreshes the hero gauges, ProfileSwitcher steps a counter, and DebugOptions starts test ads and
 * prize groups.
 */
#include "devtools/DeveloperOverlays.h"

#include "app/ApplicationController.h"
#include "devtools/PrizeTestGroup.h"
#include "engine/app/Screen.h"
#include "engine/reflect/Type.h"
#include "persistence/GameDataBridge.h"
#include "persistence/GameDataManager.h"
#include "progression/characters/CharacterManager.h"
#include "run/GamePlayController.h"
#include "screens/run_and_progress/hud/HeroGauges.h"
#include "services/ads/AdFactory.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<TmpDebug, ProfileSwitcher, DebugOptions> registered;

constexpr float kColumnWidth = 0.2f;  // of the screen
constexpr float kProfileButtonWidth = 160.f;
constexpr float kProfileFontSize = 40.f;

// The overlays are there from the splash screen on, and across reloads.
bool IsGameStarted() {
  // Existing can give null, so the pointer is tested before IsInit is asked.
  const ApplicationController* game = ApplicationController::Existing();
  return game && game->IsInit();
}

void RefreshHeroStatus() {
  UI_HeroStatus::Instance().UpdateLevelBar();
  UI_HeroStatus::Instance().UpdateText();
}

// The step is added to the stored level of the current character, and the gauges are refreshed
// after the write so that they show the new level.
void MoveHeroLevel(int step) {
  const std::string& id = CharacterManager::Instance().currentCharacterID;
  GameDataManager::ForceSetCharacterLevel(id, GameDataManager::GetCharacterRecord(id).level + step);
  RefreshHeroStatus();
}

Callback<RewardResult> LogAdResult() {
  // The callback belongs to no overlay, because an ad's result can arrive after the overlay that
  // asked for it is gone.
  return {Owner::Forever(), [](RewardResult result) { Log::Info("Show rewarded viedo result : {}", result); }};
}

}  // namespace

void TmpDebug::OnGui(Gui& gui) {
  if (!IsGameStarted() || GamePlayController::Instance().isGaming) return;
  // On a screen 1000 wide the column is 200 wide and starts at 800. "Delete" takes 200 by 100 at
  // the top, and the two level buttons are squares of 100 below it.
  const float width = Screen::Size().x * kColumnWidth;
  const float left = Screen::Size().x - width;
  const float half = width / 2.f;
  if (gui.Button({{left, 0.f}, {width, half}}, "Delete")) {
    GameDataBridge::DeleteAll();
    RefreshHeroStatus();
  }
  if (gui.Button({{left, half}, Vec2(half)}, "++")) MoveHeroLevel(1);
  if (gui.Button({{left + half, half}, Vec2(half)}, "--")) MoveHeroLevel(-1);
}

void ProfileSwitcher::Describe(Type<ProfileSwitcher>& t) {
  t.Field("switchData", &ProfileSwitcher::switchData).Field("buttonHeight", &ProfileSwitcher::buttonHeight);
}

void ProfileSwitcher::OnGui(Gui& gui) {
  // The order of the tests matters: the current page is looked up only once the game has started.
  if (!IsGameStarted() || ViewController::Instance().currentViewPage->name != ViewPages::Welcome) return;
  const Rect corner{{0.f, Screen::Size().y - buttonHeight}, {kProfileButtonWidth, buttonHeight}};
  // The label counts from one, so index 0 reads "01".
  if (gui.Button(corner, Format("{:02}", currentIndex + 1), {.fontSize = kProfileFontSize})) SwitchToNext();
}

void ProfileSwitcher::SwitchToNext() {
  ++currentIndex;
  if (!switchData) return Log::Error("switchData is null");
  // Wraps round after the last entry: with three entries, index 2 steps to 3 and becomes 0.
  if (currentIndex >= std::ssize(*switchData)) currentIndex = 0;
  ChangeData(switchData->at(currentIndex));
}

void ProfileSwitcher::ChangeData(const SwtichData&) { Log::Info("現在ChangeData沒有功能ㄌ"); }

void DebugOptions::Describe(Type<DebugOptions>& t) { t.Field("prizeTests", &DebugOptions::prizeTests); }

void DebugOptions::ShowRewarded() { AdFactory::Instance().ShowRewardedAds(LogAdResult()); }
void DebugOptions::ShowInterstitial() { AdFactory::Instance().ShowInterstitialAds(LogAdResult()); }

void DebugOptions::OnGui(Gui& gui) {
  if (!IsGameStarted()) return;
  // A fifth of the screen's width, and 0.4 of that in height: 200 by 80 on a screen 1000 wide.
  const Vec2 size = Screen::Size().x * kColumnWidth * Vec2(1.f, 0.4f);
  Rect place{{0.f, Screen::Size().y / 2.f}, size};
  // Gives the button the current place and moves the place down by one height, so buttons stack in
  // the order of the calls.
  const auto nextButton = [&](const std::string& label) {
    return gui.Button(std::exchange(place, {place.min + Vec2(0.f, size.y), size}), label);
  };

  if (nextButton("Rewarded")) ShowRewarded();
  if (nextButton("Interstitial")) ShowInterstitial();
  for (const std::shared_ptr<PrizeTestGroup>& test : prizeTests) {
    if (nextButton(test->id)) test->OpenPrize();
    // A group without a chest setting stops at the first test, so nextButton isn't called and no
    // gap is left in the column.
    if (!test->chestSettingId.empty() && nextButton(test->chestSettingId)) test->ShowChestInfo();
  }
}

}  // namespace lf
