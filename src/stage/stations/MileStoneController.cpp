/*
 * Runs a visit from Enter, which fixes the pattern and whether the run goes on, through RunVisit,
 * which shows the pages in turn, to Leave, which picks the closing timelines. Confirm is the
 * player's one decision point: it hands over to OnTake or OnInstantOpen, and each of those ends
 * the visit by clearing isInStation, for which RunVisit is waiting. A quit at the chapter's end
 * comes in from the side through KeepResultAtQuit. Both ways share isChestSettled, which has to be
 * set before a chest is handed out, so that the other way does not hand it out again.
 */
#include "stage/stations/MileStoneController.h"

#include "app/audio/AudioController.h"
#include "economy/chests/ChestSetting.h"
#include "economy/chests/ChestSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/animation/Figure.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/events/EventChapter.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "screens/store_and_rewards/chests/UI_ChestDialog.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/native/QV_APIController.h"
#include "stage/NodeStage.h"
#include "stage/patterns/StationPatterns.h"
#include "stage/stations/StationPage.h"
#include "view/Overlays.h"
#include "view/elements/ViewElementLifeCycle.h"
#include "view/kit/LocalizeExtensions.h"

namespace lf {
namespace {

const RegisterTypes<MileStoneController> registered;

constexpr StationPage kPage{ViewPages::ChooseChest};
constexpr const char* kElement = "ChooseChestPage";
constexpr const char* kTakeCard = "ToggleTake";
constexpr const char* kOpenCard = "ToggleInstantOpen";
constexpr const char* kConfirm = "BtnConfirm";
constexpr const char* kDefaultChestId = "Stone_S";
constexpr float kConfirmDelay = 0.5f;
constexpr float kHealDelay = 1.f;

template <class T>
T& Part(const char* key) {
  return kPage.Part<T>(kElement, key);
}

// Needs a current chapter, as the pointer is not checked.
ChapterDataBase& Chapter() { return *ChapterManager::Instance().currentChapter; }

void CountChest() {
  AchievementSystem::Instance().UpdateAchievement(AchievementType::GetChest, 1, AchievementProgressUpdateType::Addtive);
}

// Adds the currency prizes a second time and leaves the others as they are. With one currency
// prize of 50 and one item, another 50 is added and no second item.
void GrantCurrenciesAgain(const std::vector<PrizeResult>& prizes) {
  std::vector<CurrencyUsageData> currencies;
  for (const PrizeResult& prize : prizes) {
    if (prize.isCurrency()) currencies.push_back(prize.currency);
  }
  CurrencyManager::Instance().BatchAddCurrency(currencies, "");
}

}  // namespace

void MileStoneController::Describe(Type<MileStoneController>& t) {
  using Self = MileStoneController;
  t.Base<StageStation>()
      .Field("victoryInTimelineAsset", &Self::victoryInTimelineAsset)
      .Field("takeChestTimelineAsset", &Self::takeChestTimelineAsset)
      .Field("characterTakeChestTimelineAsset", &Self::characterTakeChestTimelineAsset)
      .Field("sellChestAndLeaveTimelineAsset", &Self::sellChestAndLeaveTimelineAsset)
      .Field("characterSellChestAndLeaveTimelineAsset", &Self::characterSellChestAndLeaveTimelineAsset)
      .Field("sellChestTimelineAsset", &Self::sellChestTimelineAsset)
      .Field("characterSellChestTimelineAsset", &Self::characterSellChestTimelineAsset)
      .Field("chestView", &Self::chestView)
      .Field("previewObjArrowUp", &Self::previewObjArrowUp)
      .Field("playerPosDummy", &Self::playerPosDummy)
      .Field("playerSupposePos", &Self::playerSupposePos);
}

// Read from the pattern each time, so the outcome is fixed before the player sees the page.
MileStoneController::ChooseResult MileStoneController::Result() const { return stagePattern->chooseItem; }

// The fallback serves the chest's look and the info dialog. Taking, opening and logging use the
// pattern's own id, even when it is empty.
std::string MileStoneController::PreviewChestSettingId() const {
  return stagePattern->chestSettingId.empty() ? kDefaultChestId : stagePattern->chestSettingId;
}

// Compares the pattern objects themselves. In a last node with the patterns A and B, a visit for A
// goes on, as B is still to come, while a visit for B does not.
bool MileStoneController::IsContinueGamePlay() const {
  const NodeStage& node = *Chapter().currentStage;
  return node.HasNextNodeStage() || node.stagePatterns.back() != stagePattern;
}

void MileStoneController::Enter() {
  // The cast gives null for a pattern of another kind. This has to come first, as the lines below
  // and nearly every other method read stagePattern.
  stagePattern = std::dynamic_pointer_cast<StagePatternMileStone>(Chapter().currentStage->currentPattern);
  if (!stagePattern) Throw("The milestone station was entered outside a milestone pattern");
  // Worked out once and kept, because the chapter's current node may have changed by the time
  // Leave and RunVisit ask for it.
  isContinue = IsContinueGamePlay();
  // The same controller serves every milestone, so the marks of an earlier visit must go before
  // this one can be confirmed.
  isConfirmed = isChestSettled = false;

  StageStation::Enter();
  // Registered at the chapter's end alone: at an earlier milestone there is no won result to keep.
  if (IsChapterEnd()) GamePlayController::Instance().KeepResultAtQuit({Visit(), [this] { KeepResultAtQuit(); }});
  if (stagePattern->isShowVictory) director->Play(victoryInTimelineAsset);
  StartRoutine(RunVisit());
  TheHero().SetHPBarAvailable(false);
  chestView->SetSkin(ChestSetting::Instance().GetChestSettingDetailById(PreviewChestSettingId()).skeletonSkinName);
  ResetPreviewObjActive();
}

void MileStoneController::OnEnterEnd() {
  StageStation::OnEnterEnd();
  TheHero().GetTransform().SetPosition(playerSupposePos);
}

// Goes by the pattern and not by what the player got: a chest that found no room still leaves with
// the take timelines.
void MileStoneController::Leave() {
  StageStation::Leave();
  if (Result() == ChooseResult::Take) {
    PlayTimelines(takeChestTimelineAsset, characterTakeChestTimelineAsset);
  } else if (isContinue) {
    PlayTimelines(sellChestTimelineAsset, characterSellChestTimelineAsset);
  } else {
    PlayTimelines(sellChestAndLeaveTimelineAsset, characterSellChestAndLeaveTimelineAsset);
  }
}

// Waits for the view first, so the delay of one second counts from the hero's arrival and not from
// Enter.
Routine MileStoneController::StageRecover() {
  co_await Until([this] { return isInStationView; });
  co_await Seconds(kHealDelay);
  TheHero().HealToFull(playerPosDummy->Position());
}

Routine MileStoneController::RunVisit() {
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_MilestoneEnter);
  co_await ShowPage(ViewPages::PlayEmpty);
  co_await Until([this] { return isInStationView; });
  co_await ShowPage(ViewPages::ChooseChest, {Visit(), [this] { Bind(); }});
  // Holds the chest page until OnTake or OnInstantOpen clears isInStation.
  co_await While([this] { return isInStation; });

  co_await ShowPage(ViewPages::PlayEmpty);
  LogVisit();
  // The hero drops back in after the view has left the station, and not at all at the chapter's
  // end, where no further stage awaits.
  co_await While([this] { return isInStationView; });
  if (isContinue) HeroBackAnimation();
}

void MileStoneController::Bind() {
  kPage.Element<ViewElementLifeCycle>(kElement).OnStartShowHandler.Add(Visit(), [this] { OnUIStartShow(); });
  Button& confirm = Part<Button>(kConfirm);
  // Blocks a press carried over from before the page. The delayed call looks at isConfirmed, so a
  // button that was enabled early and already pressed stays off.
  confirm.SetInteractable(false);
  // Also with a full chest stack: the player has to be able to go on.
  DelayedCall(kConfirmDelay, {Visit(), [this] { Part<Button>(kConfirm).SetInteractable(!isConfirmed); }});
  BindButton(confirm, Visit(), [this] { Confirm(); });
  for (const char* key : {"BtnInfo", "BtnInfoOnChest"})
    BindButton(Part<Button>(key), Visit(), [this] { ShowChestInfo(); });
}

// Sets the page up for the pattern's outcome. For a chest to be taken while the stack is full, the
// card is grey and the button starts disabled, until the delayed call from Bind frees it.
void MileStoneController::OnUIStartShow() {
  const bool hasRoom = ChestSystem::Instance().CanGetNewChest();
  // Inactive images are included, so parts that are switched on later have the right material too.
  // An empty Material undoes the grey of an earlier visit.
  for (Image* image : Part<ViewElement>(kTakeCard).Object().GetComponentsInChildren<Image>(Search::IncludeInactive)) {
    if (image->Object().name != "Light") image->material = hasRoom ? Material() : Material::Load("grey");
  }
  ShowCard(kTakeCard, ChooseResult::Take);
  ShowCard(kOpenCard, ChooseResult::InstantOpen);
  Part<ViewElement>(kConfirm).OnShow();

  const bool isTake = Result() == ChooseResult::Take;
  Button& confirm = Part<Button>(kConfirm);
  confirm.SetInteractable(!isTake || hasRoom);
  PopButton(confirm);
  // An opened chest needs no room in the stack and is not carried home, so it skips the hint, the
  // sound and the arrow below.
  if (!isTake) return SetDialogText("StageChooseChest/InstantOpenAndContinue");
  SetDialogText(hasRoom ? "StageChooseChest/Take" : "StageChooseChest/ChestFullHint");
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_MilestoneChestSelect);
  previewObjArrowUp->SetActive(!isContinue);
}

// With the outcome None neither card matches, so both are hidden.
void MileStoneController::ShowCard(const char* key, ChooseResult meaning) {
  ViewElement& card = Part<ViewElement>(key);
  if (Result() == meaning) {
    card.OnShow();
  } else {
    card.Object().SetActive(false);
  }
}

// The title is composed here, while the description is a term to be translated. A chapter "Forest"
// with a node "Bridge" gives "Forest-Bridge", and with an unnamed node just "Forest".
void MileStoneController::SetDialogText(const char* term) {
  const std::string nodeName = Chapter().currentStage->LocalizedName();
  const std::string place = Chapter().GetLocalizedName() + (nodeName.empty() ? "" : "-" + nodeName);
  LocalizeExtensions::SetText(Part<Localize>("Title"), Format("<color=#00FFA3>{}</color>", place));
  Part<Localize>("DesText").SetTerm(term);
}

void MileStoneController::ResetPreviewObjActive() {
  previewObjArrowUp->SetActive(false);
  chestView->Play("Idle_ReadyToOpen", true);
}

void MileStoneController::ShowChestInfo() {
  if (!isConfirmed) UI_ChestDialog::ShowPreview(PreviewChestSettingId());
}

void MileStoneController::Confirm() {
  // The exchange tests and sets the mark in one go, so a second press returns. A press outside the
  // station stops at the first test and does not use the mark up.
  if (!isInStation || std::exchange(isConfirmed, true)) return;
  QV_APIController::VibrationAsPop();
  Part<Button>(kConfirm).SetInteractable(false);
  // Must come before the outcome starts, or the looping idle would replace the Open animation.
  ResetPreviewObjActive();
  if (Result() == ChooseResult::InstantOpen) {
    StartRoutine(OnInstantOpen());
  } else if (Result() == ChooseResult::Take) {
    OnTake();
  } else {
    // Reached with None: a milestone's pattern has to name one of the two outcomes.
    Throw("Milestone pattern 填入的 chooseItems 不合法！");
  }
  Part<ViewElement>(kConfirm).OnLeave(false);
}

// Without room there is no chest and no sound, but the visit ends all the same.
void MileStoneController::OnTake() {
  if (TakeChest()) AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_MilestoneChest);
  SetInStation(false);
}

// The chest counts as settled even when there is no room, so a later quit does not try again.
bool MileStoneController::TakeChest() {
  isChestSettled = true;
  const bool hasRoom = ChestSystem::Instance().CanGetNewChest();
  // The room is checked anew at this moment. An empty id stands for no chest.
  GamePlayController::Instance().SetOwnedChest(hasRoom ? stagePattern->chestSettingId : "");
  if (hasRoom) CountChest();
  return hasRoom;
}

// Used by the confirm button and by a quit. An empty result means that no chest was opened, and
// then none is counted for the achievement.
std::optional<ChestResult> MileStoneController::OpenChest() {
  isChestSettled = true;
  // The result is taken before the chest is opened, so that the opening's write holds both.
  if (!isContinue) TakeResultWithChest();
  const auto opened = ChestSystem::Instance().OpenChestDirectly(stagePattern->chestSettingId,
                                                                ChestSystem::GenerateChestInstanceId("MS"));
  if (opened) CountChest();
  return opened;
}

// An endless chapter fails the second test even at its last node, so no result is kept for it at a
// quit.
bool MileStoneController::IsChapterEnd() const {
  return !isContinue && !dynamic_cast<const InfiniteStage_EventChapter*>(&Chapter());
}

// The game closed cleanly at the chapter's goal. Unless the chest, opened here, took the run's result already, the
// chest is taken or opened as the pattern has it, without its pages, and the result is kept with it, in the save that
// the quit writes.
void MileStoneController::KeepResultAtQuit() {
  Log::Info("The game closes at the goal of {}: the run's result is kept", Chapter().GetID());
  if (GamePlayController::Instance().isResultTaken) {
    // Opened: its prizes and the result are written already.
  } else if (!isChestSettled && Result() == ChooseResult::InstantOpen) {
    // This takes the run's result as well, since isContinue is false wherever this handler is
    // registered.
    OpenChest();
  } else {
    // A chest taken before the quit is settled already, and then the result is all that is left to
    // take.
    if (!isChestSettled && Result() == ChooseResult::Take) TakeChest();
    TakeResultWithChest();
  }
  if (const auto& entry = ChapterManager::Instance().currentChapterFactory) entry->OnClosingAtGoal(Chapter());
}

Routine MileStoneController::OnInstantOpen() {
  Part<ViewElement>(kOpenCard).OnLeave(false);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_ChestOpen);
  co_await chestView->Play("Open");

  const AdType adType = ChestSetting::Instance().GetChestSettingDetailById(stagePattern->chestSettingId).doubleAdType;
  // The game may have closed during the animation, and KeepResultAtQuit has then opened the chest.
  // Going on would open it twice.
  if (isChestSettled) co_return;
  const auto opened = OpenChest();
  // With nothing opened there are no prizes to show, so the visit ends at once.
  if (!opened) co_return SetInStation(false);

  const bool isDoubleable = adType == AdType::Reward || adType == AdType::Interstitial;
  // The callback carries its own copy of the prizes and adds just their currencies, on top of what
  // the opening gave.
  const Callback<> doubleUp(this, [prizes = opened->prizes] { GrantCurrenciesAgain(prizes); });
  co_await RewardViewManager::Instance().ShowGetRewardPage(opened->prizes, {}, {}, isDoubleable ? doubleUp : nullptr,
                                                           adType, RewardViewManager::GetRewardTheme::Normal,
                                                           "MileStoneChestDouble", false);
  // Logged whenever doubling was on offer, whether or not the player used it.
  if (isDoubleable) AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::ChestDoubleable);
  SetInStation(false);
}

// At the chapter's end the run has won all it can, so its result is kept with the chest's prizes, in one write: the
// node counts as passed now, as this pattern is its last, and what the run's end takes later is already taken. From
// here on the run can no longer be given up.
void MileStoneController::TakeResultWithChest() {
  GamePlayController& run = GamePlayController::Instance();
  ChapterDataBase& chapter = Chapter();
  // An endless walk goes on past every node, so no chest of it is the chapter's end.
  if (!run.isGaming || dynamic_cast<const InfiniteStage_EventChapter*>(&chapter)) return;
  // Recorded before TakeResult, so that the chapter passed to it already counts this node.
  chapter.SetStageIsPassedRecord(chapter.currentStage->id);
  run.TakeResult(chapter, *ChapterManager::Instance().currentChapterFactory, true);
  // The run is won and kept: giving it up now would have to take back a record, a count and a floor already written.
  run.LockPauseButton(true);
}

// Logs the pattern's own chest id, so a milestone without one shows up as empty and not as the
// default chest.
void MileStoneController::LogVisit() const {
  using namespace AnalysicDefine::EventParameters;
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::MileStone,
                                              {{MileStoneResult, EnumName(Result())},
                                               {MileStoneChestId, stagePattern->chestSettingId},
                                               {MileStoneChapterId, Chapter().GetID()},
                                               {MileStonePatternId, stagePattern->GetID()}});
}

}  // namespace lf
