/*
 * Writes the progress of passed chapters and finished tutorials straight into the saved records.
 * PassMainChapters marks the stages first, then the introduced area, and last the tutorials and
 * their flags. Both entry points share FinishTutorialsBefore, which is told the flags that still
 * lie ahead.
 */
#include "devtools/ProgressShortcuts.h"

#include "app/ApplicationController.h"
#include "app/tutorial/TutorialManager.h"
#include "persistence/PrefsMapper.h"
#include "persistence/PrefsProvider.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/chapters/NormalChapterData.h"

namespace lf {
namespace {

constexpr TutorialFlag kChapterFlags[] = {TutorialFlag::Chapter00_01Complete, TutorialFlag::Chapter00_02Complete,
                                          TutorialFlag::Chapter00_03Complete};

// Finishes the tutorials that wait for none of these flags. Unlike play, it sends no analytics.
void FinishTutorialsBefore(TutorialFlag chaptersAhead) {
  TutorialManager& tutorials = TutorialManager::Instance();
  tutorials.Init();
  for (const auto& condition : tutorials.tutorialTriggerConditions) {
    // One shared flag is enough to hold a tutorial back. With the second and third chapter ahead,
    // a tutorial that waits for the second stays open.
    const bool isAhead = (condition.triggerCondition & chaptersAhead) != TutorialFlag::None;
    // Skipping finished tutorials keeps their ids from entering the list twice.
    if (isAhead || tutorials.IsTutorialFinish(condition.tutorialId)) continue;
    tutorials.FinishedTutorialIdList.push_back(condition.tutorialId);
  }
  PrefsMapper::Save(tutorials);
}

void PassTutorialChapters(int count) {
  TutorialFlag passed = TutorialFlag::None, ahead = TutorialFlag::None;
  // Splits the flags at count: 1 puts the first into passed and the other two into ahead. A count
  // of three or more leaves nothing ahead.
  for (int i = 0; i < std::ssize(kChapterFlags); ++i) (i < count ? passed : ahead) |= kChapterFlags[i];
  FinishTutorialsBefore(ahead);
  TutorialManager::Instance().SetTutorialFlag(passed);
}

}  // namespace

// With no flag ahead the mask is empty for each condition, so no tutorial is held back.
void ProgressShortcuts::FinishTutorials() { FinishTutorialsBefore(TutorialFlag::None); }

void ProgressShortcuts::PassMainChapters(int count) {
  ChapterManager& manager = ChapterManager::Instance();
  const ChapterManager::MainChapters chapters = manager.GetMainChapterGroup();
  // The count must not exceed the number of main chapters, and each of these must hold
  // NormalChapterData, or the cast throws.
  for (int i = 0; i < count; ++i) {
    auto& chapter = dynamic_cast<NormalChapterData&>(*chapters.at(i)->GetChapterData());
    for (const std::string& stageId : chapter.stageIdOfPassedChapter) chapter.SetStageIsPassedRecord(stageId);
    chapter.SaveRecordData();
  }
  manager.ForgetPassed("");
  PrefsProvider::SetInt(ApplicationController::Key_LastEnvironmentId, manager.GetTopAreaIndex());
  PassTutorialChapters(count);
}

}  // namespace lf
