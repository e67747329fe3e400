/*
 * Page changes, chapter starts and swoop warnings become trigger times, and the first listed
 * condition that fits the time and holds sends its begin step to the controller. That condition is
 * remembered until CheckTutorialFinish sees its end step pressed, which marks the tutorial
 * finished. Progress is saved as two lists, finished ids and flag values, while checks read the
 * flags merged in tutorialFlag. Init has to come first, since it loads the lists, merges the flags
 * and subscribes to the pages.
 */
#include "app/tutorial/TutorialManager.h"

#include <algorithm>

#include "app/tutorial/UI_TutorialController.h"
#include "persistence/PrefsMapper.h"
#include "progression/chapters/ChapterManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"

namespace lf {
namespace {

const RegisterTypes<TutorialManager> registered;

struct TutorialChapter {
  const char* id;
  TutorialFlag entered;
  TutorialFlag complete;
};

// Ties each chapter id to the flag set on entering it and to the flag by which callers ask whether
// it is passed.
constexpr TutorialChapter kTutorialChapters[] = {
    {"CH00_01", TutorialFlag::EnteredCH00_01, TutorialFlag::Chapter00_01Complete},
    {"CH00_02", TutorialFlag::EnteredCH00_02, TutorialFlag::Chapter00_02Complete},
    {"CH00_03", TutorialFlag::EnteredCH00_03, TutorialFlag::Chapter00_03Complete},
};

using TriggerTime = TutorialManager::TriggerTime;

// Welcome has two rows, so showing it raises UI_Welcome first and UI_ExitRewardOrWelcome second.
// If both find a condition, the second becomes the current tutorial.
constexpr std::pair<std::string_view, TriggerTime> kPageMoments[] = {
    {ViewPages::EmptyWelcome, TriggerTime::UI_EmptyWelcome},   {ViewPages::Welcome, TriggerTime::UI_Welcome},
    {ViewPages::Welcome, TriggerTime::UI_ExitRewardOrWelcome}, {ViewPages::Store, TriggerTime::UI_Shop},
    {ViewPages::Achievement, TriggerTime::UI_Event},           {ViewPages::Mission, TriggerTime::UI_Mission},
};

constexpr char kCoinElfChapter[] = "CH00_03";

}  // namespace

void TutorialManager::TutorialTriggerCondition::Describe(Type<TutorialTriggerCondition>& t) {
  using Self = TutorialTriggerCondition;
  t.Field("active", &Self::active)
      .Field("tutorialId", &Self::tutorialId)
      .Field("triggerTime", &Self::triggerTime)
      .Field("triggerCondition", &Self::triggerCondition)
      .Field("completeCondition", &Self::completeCondition)
      .Field("beginStepId", &Self::beginStepId)
      .Field("endStepId", &Self::endStepId)
      .Field("repeatTrigger", &Self::repeatTrigger);
}

void TutorialManager::Describe(Type<TutorialManager>& t) {
  // tutorialFlag is not registered here; Init rebuilds it from TutorialFlagRecord.
  t.Field("controller", &TutorialManager::controller)
      .Field("tutorialTriggerConditions", &TutorialManager::tutorialTriggerConditions)
      .Field("_activeTutorial", &TutorialManager::_activeTutorial)
      .Stored("FinishedTutorialIdList", &TutorialManager::FinishedTutorialIdList)
      .Stored("TutorialFlagRecord", &TutorialManager::TutorialFlagRecord);
}

void TutorialManager::Init() {
  // A second pass would subscribe to the pages twice, and each page change would then trigger
  // twice.
  if (isInit) return;
  PrefsMapper::Load(*this);
  // Reads the list that Load has just filled, so the order matters.
  tutorialFlag = GetRecord();
  Log::Info("TutorialManager Init");

  using PageEvent = const ViewController::ViewPageEventArgs&;
  ViewController& pages = ViewController::Instance();
  pages.OnViewPageChange.Add(this, [this](PageEvent event) { OnUIPageChange(event.currentViewPage->name); });
  pages.OnOverlayPageLeave.Add(this, [this](PageEvent event) { OnOverlayPageLeave(event.currentViewPage->name); });
  isInit = true;
}

TutorialFlag TutorialManager::GetRecord() const {
  TutorialFlag flags = TutorialFlag::None;
  // Stored values 1 and 8 merge into 9, which is Chapter00_01Complete with OpenFirstChest.
  for (const int value : TutorialFlagRecord) flags |= static_cast<TutorialFlag>(value);
  Log::Info("{}", flags);
  return flags;
}

// The reverse of GetRecord: 9 is split into the entries 1 and 8. None shares no bit with anything,
// so it is never listed.
void TutorialManager::SetRecord(TutorialFlag flags) {
  TutorialFlagRecord.clear();
  for (const TutorialFlag flag : EnumValues<TutorialFlag>()) {
    if ((flags & flag) != TutorialFlag::None) TutorialFlagRecord.push_back(static_cast<int>(flag));
  }
}

void TutorialManager::SetTutorialFlag(TutorialFlag flag) {
  tutorialFlag |= flag;
  // Listeners receive the whole merged set, not just the new flag, and run before the record is
  // rebuilt and saved.
  OnTutorialFlagChanged.Invoke(tutorialFlag);
  SetRecord(tutorialFlag);
  PrefsMapper::Save(*this);
}

bool TutorialManager::IsChpaterPassed(TutorialFlag flag) {
  for (const TutorialChapter& chapter : kTutorialChapters) {
    // The flag is only a key into the table and must equal one entry; two chapter flags combined
    // match none, which logs an error and gives false.
    if (chapter.complete == flag) return ChapterManager::Instance().IsChapterPassed(chapter.id);
  }
  Log::Error("TutorialManager.IsChpaterPassed 判斷的參數在預料之外 : {}", flag);
  return false;
}

void TutorialManager::OnEnterChapter(const std::string& chapterId) {
  for (const TutorialChapter& chapter : kTutorialChapters) {
    if (chapter.id == chapterId) SetTutorialFlag(chapter.entered);
  }
  // Comes after the entered flag is set, so that a condition which requires EnteredCH00_03 can
  // already hold.
  if (chapterId == kCoinElfChapter) TriggerTutorialByTriggerTime(TriggerTime::TryCoinElf);
}

void TutorialManager::OnSwoopWarning() {
  if (_activeTutorial && controller && !controller->IsGuiding()) TriggerTutorialByTriggerTime(TriggerTime::Swoop);
}

void TutorialManager::OnUIPageChange(const std::string& page) {
  for (const auto& [name, moment] : kPageMoments) {
    if (name == page) TriggerTutorialByTriggerTime(moment);
  }
}

void TutorialManager::OnOverlayPageLeave(const std::string& page) {
  // Shares its moment with the Welcome page, so a condition bound to it starts on whichever of the
  // two comes first.
  if (page == ViewPages::GetReward_Result) TriggerTutorialByTriggerTime(TriggerTime::UI_ExitRewardOrWelcome);
}

bool TutorialManager::Holds(const TutorialTriggerCondition& condition) const {
  // The first mask needs all its bits: flags 8 against a trigger condition of 9 leave 8, which
  // fails. None passes both masks, so it means no requirement.
  return condition.active && (tutorialFlag & condition.triggerCondition) == condition.triggerCondition &&
         !HasTutorialFlag(condition.completeCondition) &&
         (condition.repeatTrigger || !IsTutorialFinish(condition.tutorialId));
}

void TutorialManager::TriggerTutorialByTriggerTime(TriggerTime triggerTime) {
  if (!_activeTutorial) return;
  for (const TutorialTriggerCondition& condition : tutorialTriggerConditions) {
    if (condition.triggerTime != triggerTime || !Holds(condition)) continue;
    // Set before the step is triggered, so that a press can find its end step. It replaces a
    // tutorial still in progress without finishing that one.
    currentTutorialCondition = condition;
    return controller->TriggerTutorialStep(controller->Item(condition.beginStepId));
  }
}

bool TutorialManager::IsTutorialFinish(const std::string& id) const {
  return std::ranges::count(FinishedTutorialIdList, id) > 0;
}

void TutorialManager::SetTutorialFinish(const std::string& id) {
  // A known id leaves early, with no second entry and no second save.
  if (IsTutorialFinish(id)) return;
  FinishedTutorialIdList.push_back(id);
  PrefsMapper::Save(*this);
  if (!IsLastTutorialFinish()) return;
  AnalyticsManager::Instance().LogTutorialComplete();
  Log::Info("Tutorial is Finished.");
}

void TutorialManager::CheckTutorialFinish(const std::string& stepId) {
  if (!currentTutorialCondition || currentTutorialCondition->endStepId != stepId) return;
  SetTutorialFinish(currentTutorialCondition->tutorialId);
  // Forgotten once finished, so a later press of the same step finishes nothing.
  currentTutorialCondition.reset();
}

}  // namespace lf
