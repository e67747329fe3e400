// The prizes for passing chapters.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: which prizes are due, and claiming them.
class ChapterPrizeSystem : public SceneSingleton<ChapterPrizeSystem> {
 public:
  void Init() {}
  void RefreshChapterPrizeStatus() {}
  bool IsAnyChapterPrizeAvaliable() const { return false; }
};

}  // namespace lf
