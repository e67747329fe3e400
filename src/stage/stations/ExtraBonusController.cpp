/*
 * Runs the visit to a shrine that offers a single blessing, from the entry to the farewell
 * timeline. RunVisit drives the page and waits on the station's flags, while the button handlers
 * end the visit by clearing isInStation. Whether the player owns the feature decides between the
 * free button and the advertisement, and a purchase during the visit switches from one to the
 * other. The blessing is picked once when the page starts, so the one shown is the one given.
 */
#include "stage/stations/ExtraBonusController.h"

#include "app/audio/AudioController.h"
#include "economy/passes/VIPFunctionManager.h"
#include "economy/store/Buyable.h"
#include "economy/store/StoreSystem.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localize.h"
#include "engine/ui/graphics/Image.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "run/camera/CameraController.h"
#include "run/hero/Hero.h"
#include "screens/run_and_progress/characters/UI_CharacterInfoValueList.h"
#include "screens/run_and_progress/stations/UI_ExtraBonusBox.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/NodeStage.h"
#include "stage/stations/BlessingDraw.h"
#include "stage/stations/StationPage.h"
#include "view/kit/buttons/UI_BtnAd.h"
#include "view/kit/decorations/TextDecorations.h"

namespace lf {
namespace {

const RegisterTypes<ExtraBonusController> registered;

constexpr StationPage kPage{ViewPages::MaditationEX};
constexpr const char* kFeatureItemId = "function_extrabonus";
constexpr float kImpactDelay = 0.75f;  // when the timeline has the blessing reach the hero
constexpr Vec2 kFreeButtonSize{726.f, 100.f};

UI_ExtraBonusBox& Box() { return kPage.Element<UI_ExtraBonusBox>("MeditationEX"); }

bool IsFeatureOwned() {
  return VIPFunctionManager::Instance().IsFunctionEnable(VIPFunctionManager::VIPFunction::ExtraBonus);
}

}  // namespace

void ExtraBonusController::Describe(Type<ExtraBonusController>& t) {
  t.Base<StageStation>()
      .Field("getBlessTimelineAsset", &ExtraBonusController::getBlessTimelineAsset)
      .Field("characterGetBlessTimelineAsset", &ExtraBonusController::characterGetBlessTimelineAsset)
      .Field("bigIcons", &ExtraBonusController::bigIcons)
      .Field("playerSupposePos", &ExtraBonusController::playerSupposePos);
}

void ExtraBonusController::Enter() {
  StageStation::Enter();
  StartRoutine(RunVisit());
}

void ExtraBonusController::OnEnterEnd() {
  StageStation::OnEnterEnd();
  TheHero().GetTransform().SetPosition(playerSupposePos);
}

// RunVisit clears the flag at the start of each visit, so a player who declines sees no blessing
// timeline, even after having taken one at an earlier shrine.
void ExtraBonusController::Leave() {
  StageStation::Leave();
  if (hasGetExtraBonus) PlayTimelines(getBlessTimelineAsset, characterGetBlessTimelineAsset);
}

// Covers a run that ends before RunVisit has reached its own call to StopListeningToStore.
void ExtraBonusController::OnExitGamePlay() {
  StageStation::OnExitGamePlay();
  StopListeningToStore();
}

// The page opens only once the station is in view. After that the routine follows the flags: the
// entry has to end or a choice has to be made, then the visit has to end.
Routine ExtraBonusController::RunVisit() {
  hasGetExtraBonus = false;
  TheHero().SetHPBarAvailable(false);
  HeroLeaveAnimation();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_MonsterAlterEnter);
  buyableExtraBonus = StoreSystem::Instance().GetBuyable(kFeatureItemId);
  // The listener is registered under this controller, not under the visit, so it has to be taken
  // off by hand. The store may have no such item, which is why each use of the pointer checks it
  // first.
  if (buyableExtraBonus) buyableExtraBonus->OnBuyResult.Add(this, [this](bool isBought) { OnBuyResult(isBought); });
  co_await ShowPage(ViewPages::PlayEmpty);
  co_await Until([this] { return isInStationView; });
  co_await ShowPage(ViewPages::MaditationEX, {Visit(), [this] { OnPageStart(); }},
                    {Visit(), [this] { RefreshAdViwe(); }});
  // A blessing that is taken during the entry cuts its timeline short.
  co_await Until([this] { return isEnterEnd || !isInStation; });

  // If the blessing was taken during the entry, isInStation is already false here, so the next
  // wait passes at once and the bar is hidden again.
  TheHero().SetHPBarAvailable(true);
  co_await While([this] { return isInStation; });

  TheHero().SetHPBarAvailable(false);
  // From here on a purchase that completes late can no longer rebind the buttons of a finished
  // visit.
  StopListeningToStore();
  co_await ShowPage(ViewPages::PlayEmpty);
}

// Does not go through DrawBlessings: the level comes from the chapter's difficulty instead of the
// meditation points, and blessings whose effects are at their limit are not filtered out. Throws
// when the pattern has set no group.
std::shared_ptr<MeditationItemDataUsage> ExtraBonusController::PickItemData() const {
  if (!group) Throw("The extra-bonus station was given no blessings");
  return group->GetDataUsage(DifficultyLevel()).at(Random::Range(0, group->Count()));
}

void ExtraBonusController::OnPageStart() {
  BindButton(kPage.Part<Button>("ExtraBonusIAP", "Button"), Visit(), [this] {
    if (buyableExtraBonus) buyableExtraBonus->DoConfirm();
  });
  gainItemData = PickItemData();
  UI_ExtraBonusBox& box = Box();
  box.effectIcon->SetSprite(gainItemData->itemData->image);
  box.boxTextBinder->SetText(gainItemData->LocalizedTitle(), gainItemData->LocalizedDescription());
  // Old listeners go first, or a box that is shown again would run the handlers of earlier page
  // starts too.
  box.OnStartShowHandler.RemoveAllListeners();
  box.OnStartShowHandler.Add(Visit(), [this] {
    // The choice buttons get their handlers only when the box starts to show, while the purchase
    // button has its handler from the page start.
    Bind();
    FreshPowerInfoList();
  });
}

// Also runs again after a purchase, so it reads the ownership afresh each time. The exit is bound
// in both cases, although RefreshAdViwe takes it off the page for an owner.
void ExtraBonusController::Bind() {
  if (IsFeatureOwned()) {
    Button& free = kPage.Control("RefreshNormal");
    free.SetInteractable(true);
    BindButton(free, Visit(), [this] { ChooseFree(); });
  } else {
    const Callback<RewardResult> onResult(Visit(), [this](RewardResult result) { ChooseAd(result); });
    kPage.Control<UI_BtnAd>("AdRefreshReward").SetOnAdShowResult(onResult);
  }
  Button& exit = kPage.Control("Exit");
  exit.SetInteractable(true);
  BindButton(exit, Visit(), [this] { ChooseLeave(); });
}

void ExtraBonusController::RefreshAdViwe() {
  ViewElement& ad = kPage.Control<ViewElement>("AdRefreshReward");
  if (!IsFeatureOwned()) return ad.OnShow(true);

  ViewElement& free = kPage.Control<ViewElement>("RefreshNormal");
  ViewElement& exit = kPage.Control<ViewElement>("Exit");
  // An owner needs neither the purchase nor the advertisement, and the exit goes as well, which
  // leaves the free button as the one choice.
  for (ViewElement* spare : {&kPage.Part<ViewElement>("ExtraBonusIAP", "Button"), &ad, &exit}) spare->OnLeave(false);
  kPage.Control<Localize>("NormalBtnText").SetTerm("Store/Free");
  free.OnShow(true);
  // The free button's holder gets the full width and the exit's holder shrinks to a width of 0, so
  // that the hidden exit leaves no gap.
  free.Object().Parent()->GetRect().SetSizeDelta(kFreeButtonSize);
  exit.Object().Parent()->GetRect().SetSizeDelta({0.f, kFreeButtonSize.y});
}

void ExtraBonusController::FreshPowerInfoList() {
  UI_CharacterInfoValueList& list = *Box().characterInfoValueList;
  const std::vector<EffectInfo>& effects = gainItemData->GetLevelData().effects;
  list.Object().SetActive(!effects.empty());
  list.SetAddtiveEffectInfoAndFresh(effects);
}

// A purchase that fails leaves the page as it was. After a success both calls are needed: the
// first brings up the free button, the second gives it its handler.
void ExtraBonusController::OnBuyResult(bool isBought) {
  if (!isBought) return;
  RefreshAdViwe();
  Bind();
}

void ExtraBonusController::StopListeningToStore() {
  if (buyableExtraBonus) buyableExtraBonus->OnBuyResult.RemoveAllOf(this);
}

// Does not wait for isEnterEnd, so the blessing can be taken while the entry still plays.
// GetExtraBonus clears isInStation, which makes a second press do nothing.
void ExtraBonusController::ChooseFree() {
  if (isInStation) GetExtraBonus();
}

// Any result but success keeps the offer open, so the player can try again or leave. An
// advertisement that ends after the visit gives nothing.
void ExtraBonusController::ChooseAd(RewardResult adRewardResult) {
  if (!isInStation || adRewardResult != RewardResult::Success) return;
  GetExtraBonus();
  LogChoice(true);
}

// Unlike taking the blessing, leaving has to wait for the end of the entry.
void ExtraBonusController::ChooseLeave() {
  if (!isInStation || !isEnterEnd) return;
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_MonsterAlterLeave);
  SetInStation(false);
  LogChoice(false);
}

void ExtraBonusController::GetExtraBonus() {
  // Has to be set before isInStation falls, because the pattern then calls Leave, which reads this
  // flag to decide on the timelines.
  hasGetExtraBonus = true;
  TakeBlessings({gainItemData}, "ExtraBonus");
  SetInStation(false);
  for (const Ref<SpriteRenderer>& icon : bigIcons) icon->sprite = gainItemData->GetMeditationItemData().effectTexture;
  // Runs as a routine of its own, so the delay before the sound and the shake does not hold up the
  // end of the visit.
  StartRoutine(PlayImpact());
  AchievementSystem::Instance().UpdateAchievement(AchievementType::ReceiveBlessing, 1,
                                                  AchievementProgressUpdateType::Addtive);
}

Routine ExtraBonusController::PlayImpact() {
  co_await Seconds(kImpactDelay);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_MonsterAlterGetBuffLeave);
  CameraController::Instance().ShakeCamera(CameraController::ShakeStrengh::Medium);
}

// Called for an advertisement and for leaving; the free choice is not logged.
void ExtraBonusController::LogChoice(bool isWatchAd) {
  using namespace AnalysicDefine::EventParameters;
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::ExtraBonus,
                                              {{IsWatchAd, isWatchAd ? "True" : "False"},
                                               {StageId, ChapterManager::Instance().currentChapter->currentStage->id}});
}

}  // namespace lf
