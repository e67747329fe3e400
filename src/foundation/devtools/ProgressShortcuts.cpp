/*
 * Writes pass records stage by stage, saves them chapter by chapter, and only then updates what is
 * derived from them: the cache and the stored area.
 */
#include "foundation/devtools/ProgressShortcuts.h"

#include "app/ApplicationController.h"
#include "persistence/PrefsProvider.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/chapters/NormalChapterData.h"

namespace lf {

void ProgressShortcuts::PassMainChapters(int count) {
  ChapterManager& manager = ChapterManager::Instance();
  const ChapterManager::MainChapters chapters = manager.GetMainChapterGroup();
  for (int i = 0; i < count; ++i) {
    // The reference cast throws std::bad_cast for chapter data of another kind.
    auto& chapter = dynamic_cast<NormalChapterData&>(*chapters.at(i)->GetChapterData());
    for (const std::string& stageId : chapter.stageIdOfPassedChapter) chapter.SetStageIsPassedRecord(stageId);
    chapter.SaveRecordData();
  }
  // Answers cached before the new records are dropped before the top area is asked for.
  manager.normalChapterPassedCache.clear();
  PrefsProvider::SetInt(ApplicationController::Key_LastEnvironmentId, manager.GetTopAreaIndex());
}

}  // namespace lf
