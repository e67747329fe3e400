// The hero road: one prize for each main chapter, claimed once from the road's page after the chapter is passed.
#pragma once

#include "economy/prizes/Prize.h"
#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"

namespace lf {

struct HeroRoadStatus {
  std::string chapterId;
  bool isRewarded = false;

  static void Describe(Type<HeroRoadStatus>& t);
};

class HeroRoadSystem : public SceneSingleton<HeroRoadSystem> {
 public:
  using HeroRoadStatus = lf::HeroRoadStatus;

  struct Prize {
    std::string chapterId;
    MixedPrize defaultPrizes;  // a chest, or a type that always gives exactly one result

    static void Describe(Type<Prize>& t);
  };

  void Init();

  static MixedPrize GetPrizeByChapterId(const std::string& chapterId);
  bool IsChapterPrizeRewarded(const std::string& chapterId) const;
  static bool IsChapterPrizeUnlock(const std::string& chapterID);
  bool IsAnyRewardAvailable() const;

  // The caller vouches that the chapter is passed. A toast starts at `spawnPos`, on the screen. `OnComplete` is called
  // once the prize is taken, or at once if it had been; it is not if the player backs out of picking shards.
  void Reward(const std::string& chapterId, Vec3 spawnPos, Callback<> OnComplete = {});

  // True while the fog has yet to be seen lifting from that area.
  static bool IsChapterAnimationView(int groupId);
  static void UpdateChapterAnimationView(int groupId);

  // The road's turn among the promotions. It does not open by itself.
  Routine ShowUIForFirstTime() { return {}; }

 private:
  // Throws for a chapter that is not on the road.
  HeroRoadStatus& GetRoadStatus(const std::string& chapterId);
  void MarkRewarded(const std::string& chapterId, const Callback<>& onComplete);

  std::vector<HeroRoadStatus> status;  // in the order of the chapters
};

// content/design/HeroRoadSetting.json
class HeroRoadSetting : public Asset {
 public:
  std::vector<HeroRoadSystem::Prize> prizes;

  static void Describe(Type<HeroRoadSetting>& t);

  // An empty prize for a chapter that has none.
  MixedPrize GetPrizeByChapterId(const std::string& chapterId) const;
};

}  // namespace lf
