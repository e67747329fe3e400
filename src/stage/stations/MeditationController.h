// Keeps the blessings taken in this run. It is also a station at which one is chosen from a menu, though no chapter
// leads there at present: the meditation pattern goes to the power-up station.
#pragma once

#include "services/ads/AdTypes.h"
#include "stage/stations/MeditationItemData.h"
#include "stage/stations/StageStationBase.h"

namespace lf {

class SpriteRenderer;
class UI_MeditationItemList;

class MeditationController : public StageStationBase<MeditationController> {
 public:
  Blessings ownedMeditationItem;                      // from all stations, in the order taken
  std::shared_ptr<MeditationItemDataGroup> itemData;  // set before Enter

  static void Describe(Type<MeditationController>& t);

  void Enter() override;
  void OnEnterEnd() override;
  void HeroLeaveAnimation() override;
  void HeroBackAnimation() override;

  void ClickItem(int index);
  void OnChooseItem();

 protected:
  void Init() override;

 private:
  UI_MeditationItemList& List() const;
  Routine RunVisit();
  void OnPageStart();
  void BindButtons();
  void OnRefreshAdEnd(RewardResult result);
  // Adds to what is on offer, without repeating any of it.
  void OfferMore(std::optional<int> count);
  static void SetDefaultMessage();
  void LogVisit() const;

  Ref<Transform> playerPosDummy;
  std::vector<Ref<SpriteRenderer>> bigIcons;  // show the blessing that was taken

  // Of this visit.
  std::optional<int> selectIndex;
  std::shared_ptr<MeditationItemDataUsage> chosen;
  bool isBoxShow = false;  // the choice is open
  bool IsRefreshedItem = false;
};

}  // namespace lf
