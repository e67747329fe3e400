/*
 * Turns the selected level index into a chapter that is ready to play. Level picks the repeated
 * chapter, and GetChapterData copies it and gives the copy the level's id and difficulty.
 */
#include "progression/events/LevelableChapter.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "progression/chapters/ChapterDataBase.h"

namespace lf {
namespace {
const RegisterTypes<LevelableChapter> registered;
}

void LevelableChapter::Describe(Type<LevelableChapter>& t) {
  t.Field("levelChapters", &LevelableChapter::levelChapters)
      .Field("levelId", &LevelableChapter::levelId)
      .Field("overrideDifficultyId", &LevelableChapter::overrideDifficultyId)
      .Field("levelDifficulty", &LevelableChapter::levelDifficulty);
}

int LevelableChapter::GetMaxLevelIndex() const {
  // The difficulty list counts only when it is used. The longest list sets the number of levels,
  // and with all of them empty the result is -1.
  const size_t difficulties = overrideDifficultyId ? levelDifficulty.size() : 0;
  return static_cast<int>(std::max({levelId.size(), levelChapters.size(), difficulties})) - 1;
}

IEventChapterData& LevelableChapter::Level() const {
  IEventChapterData* level = nullptr;
  // The chapters repeat: with 3 of them, level 7 uses chapter 7 % 3 = 1.
  if (currentLevelIndex >= 0 && !levelChapters.empty()) {
    level = dynamic_cast<IEventChapterData*>(levelChapters[currentLevelIndex % levelChapters.size()].get());
  }
  if (!level) Throw("{} has no event chapter for level {}", name, currentLevelIndex);
  return *level;
}

std::shared_ptr<ChapterDataBase> LevelableChapter::GetChapterData() {
  // The same chapter serves several levels, so the new id and difficulty must go on a copy.
  const std::shared_ptr<ChapterDataBase> copy = Level().GetChapterData()->CreateInstance();
  copy->ChangeID(GetID());
  if (overrideDifficultyId) copy->ChangeDifficultyId(levelDifficulty.at(currentLevelIndex));
  Log::Info("GetLevel = {0}, Id = {1}, DifficultyId = {2}", currentLevelIndex, GetID(), copy->GetDifficultyId());
  return copy;
}

}  // namespace lf
