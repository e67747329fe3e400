// The road of rewards along the main chapters.
#pragma once

#include "economy/prizes/Prize.h"
#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: the steps and claiming them.
class HeroRoadSystem : public SceneSingleton<HeroRoadSystem> {
 public:
  void Init() {}
  bool IsAnyRewardAvailable() const { return false; }
  MixedPrize GetPrizeByChapterId(const std::string& /*chapterId*/) const { return {}; }
  bool IsChapterPrizeRewarded(const std::string& /*chapterId*/) const { return false; }
  bool IsChapterPrizeUnlock(const std::string& /*chapterId*/) const { return false; }
  // The road needs no introduction: this promotion ends at once.
  Routine ShowUIForFirstTime() { return {}; }
};

}  // namespace lf
