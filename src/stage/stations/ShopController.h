// The shop inside a run: three wares for the run's coins, each slot refilled at a higher price once it is bought. The
// hero is healed meanwhile, and a chest of coins waits for an advertisement (ShopCoinChest.cpp).
#pragma once

#include "engine/tasks/TaskExecutor.h"
#include "services/ads/AdTypes.h"
#include "stage/stations/ShopItemData.h"
#include "stage/stations/StageStationBase.h"

namespace lf {

class Figure;
class Localize;
class LocalizeParams;
class ParticleSystem;
class SpriteRenderer;
class UI_ShopItemList;
class UI_ShopItemViewer;

class ShopController : public StageStationBase<ShopController> {
 public:
  using Wares = std::vector<std::shared_ptr<ShopItemDataUsage>>;

  static constexpr int kSlotCount = 3;
  static constexpr float freshPriceRatioUnit = 0.1f;  // of a wave's pay, for each refill of a slot
  static constexpr float adChestDisapearTime = 20.f;  // seconds

  Wares ownedShopItem;  // all that was bought in this run

  // From the pattern, before Enter.
  std::vector<std::shared_ptr<ShopItemDataGroup>> ItemGroupData;  // one for each slot
  int adChestCoin = 0;

  static void Describe(Type<ShopController>& t);

  void Enter() override;
  void ViewEnter() override;
  void OnEnterEnd() override;
  void Leave() override;
  void ViewLeave() override;
  void HeroBackAnimation() override;
  // A task that runs beside the visit.
  Routine StageRecover();

  StationOffers PickItemData() const;
  static int GetFreshPrice(int freshTimes);
  int GetCalcedPrice(int index, const ShopItemDataUsage& item) const;
  bool CheckCoinIsEnough(int index, const ShopItemDataUsage& item) const;
  bool CheckItemIsSoldOut(int index) const { return slots.at(index).isSoldOut; }

  void ClickItem(int index);
  void ClickBtnBuy(int index);
  void OnClickCoinChest();
  void OnClickExitBtn();
  // Whether the player would leave empty-handed although something is affordable.
  bool ShouldNotExitCheck() const;

 protected:
  void Init() override;
  void OnExitGamePlay() override;

 private:
  struct Slot {
    int freshTimes = 0;  // purchases in this visit
    bool isSoldOut = false;
  };

  UI_ShopItemList& List() const;
  const ShopItemDataUsage& OfferAt(int index) const;
  std::shared_ptr<ShopItemDataUsage> DrawFromGroup(int index) const;
  bool CanBuy(int index) const { return !CheckItemIsSoldOut(index) && CheckCoinIsEnough(index, OfferAt(index)); }

  void RefreshItem();
  void BindButtons();
  void ClearSelection();
  void ShowBtnBuy(int index);
  void HideAllBtnBuy();
  void BuyItem(int index);
  Routine Refill(int index, std::shared_ptr<ShopItemDataUsage> replacement);
  static void SetDialogTitleAndContent(const std::string& title, const std::string& content);
  static void Speak(const std::string& lineKey);
  void LogVisit() const;

  void OfferCoinChest();
  Routine CountCoinChestDown();
  void ShowCoinChestTime(float secondsLeft);
  void OnCoinChestAdEnd(RewardResult result);
  Routine OpenCoinChest();

  Ref<Transform> playerPosDummy;
  Ref<SceneObject> adChestView;
  Ref<SceneObject> adChestTip;
  Ref<Figure> adChestAnimation;
  Ref<LocalizeParams> adChestTextParams;
  Ref<Localize> adChestTimerText;
  Ref<SpriteRenderer> adChestCountDownBarSprite;
  Ref<Transform> adChestCountDownBarParticleTransform;
  Vec2 adChestCountDownBarSizeHeight{0.f, 1.14f};
  Ref<ParticleSystem> adChestOpenParticle;
  Ref<ParticleSystem> adChestDisappearParticle;
  Ref<Transform> ClaimCoinPos;

  // Of this visit.
  std::vector<Slot> slots;
  Wares boughtItems;
  std::optional<int> selectedItemIndex;
  float EnterMoney = 0.f;
  bool isCoinChestAdAvailable = true;  // the offer has not expired
  bool isClickCoinChestAd = false;     // its advertisement is showing, or has paid
  ResumableTask adChestLifeTask;
};

}  // namespace lf
