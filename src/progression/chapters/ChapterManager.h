// The one owner of the current chapter.
#pragma once

#include <memory>

#include "foundation/SceneSingleton.h"

namespace lf {

class ChapterDataBase;

// TODO: load the chapters, choose one, and say which are passed and unlocked.
class ChapterManager : public SceneSingleton<ChapterManager> {
 public:
  std::shared_ptr<ChapterDataBase> currentChapter;

  bool IsChapterPassed(const std::string& /*id*/) const { return false; }
};

}  // namespace lf
