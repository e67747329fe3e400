// The shrine that offers one more blessing: for an advertisement, or free to those who have bought that feature.
#pragma once

#include "services/ads/AdTypes.h"
#include "stage/stations/MeditationItemData.h"
#include "stage/stations/StageStationBase.h"

namespace lf {

class Buyable;
class SpriteRenderer;

class ExtraBonusController : public StageStationBase<ExtraBonusController> {
 public:
  std::shared_ptr<MeditationItemDataGroup> group;  // from the pattern

  static void Describe(Type<ExtraBonusController>& t);

  void Enter() override;
  void OnEnterEnd() override;
  void Leave() override;

  // Any row of the group, at the chapter's difficulty level.
  std::shared_ptr<MeditationItemDataUsage> PickItemData() const;

  void ChooseFree();
  void ChooseAd(RewardResult adRewardResult);
  void ChooseLeave();

 protected:
  void OnExitGamePlay() override;

 private:
  Routine RunVisit();
  void OnPageStart();
  void Bind();
  void RefreshAdViwe();
  void FreshPowerInfoList();
  void OnBuyResult(bool isBought);
  void StopListeningToStore();
  void GetExtraBonus();
  Routine PlayImpact();
  static void LogChoice(bool isWatchAd);

  std::shared_ptr<Timeline> getBlessTimelineAsset;
  std::shared_ptr<Timeline> characterGetBlessTimelineAsset;
  std::vector<Ref<SpriteRenderer>> bigIcons;  // show the blessing that was taken
  Vec3 playerSupposePos{1.98f, -2.98f, 0.f};

  // Of this visit.
  Ref<Buyable> buyableExtraBonus;
  std::shared_ptr<MeditationItemDataUsage> gainItemData;
  bool hasGetExtraBonus = false;
};

}  // namespace lf
