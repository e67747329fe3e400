// The ways in which a store item is paid. An item has exactly one, which also shows its price.
#pragma once

#include <optional>

#include "economy/currency/CurrencyUsageData.h"
#include "economy/store/Buyable.h"
#include "engine/render/Material.h"

namespace lf {

class Image;
class Localize;
class MutilTimesItemStatus;
class TimeBasedStatus;
enum class PurchaseFailureReason;

LF_ENUM(BuyableAdType, Reward, Interstitial);

class BuyableImplBase : public BuyablePart {
 public:
  static constexpr const char* TextObjectPath = "Viewport/PriceBG/Price/Text";
  static constexpr const char* PriceAnimationObjectPath = "Viewport/PriceBG/Price";

  // Calls `onResult` exactly once, with whether the item was paid.
  virtual Routine DoBuy(Callback<bool> onResult) = 0;
  virtual void UpdatePriceText() = 0;
  virtual void Init();
  virtual bool IsConsumeEnough() const { return true; }
  const std::string& GetPriceText();

  // The Buyable passes on its element's hooks.
  virtual void OnBeforeShow() { UpdatePriceText(); }
  virtual void OnBeforeLeave() {}
  virtual void OnStartShow() {}
  virtual void OnStartLeave() {}
  virtual void OnChangePage(bool /*show*/) {}
  virtual void OnChangedPage() {}

 protected:
  void SetPriceText(std::string text);
  void SetPriceAnimation(bool isPlaying);
  // Orange, outlined and bouncing, or else quiet and green.
  void SetInviting(bool isInviting);
  bool HasRuleThatAllows() const;
  // Whether the store's arrow may point the player to this item.
  void SetHinted(bool isHinted);

  // Shows the advertisement and calls `onWatched` once, with whether it was watched. A watched one calls it in the
  // frame that the advertisement ends, before that frame counts it as watched: so what the item grants for it, and
  // its own marks, land in the same write of the save as that count.
  Routine WatchAd(BuyableAdType adType, Callback<bool> onWatched);
  Routine ConfirmAndPay(std::string page, CurrencyUsageData price, bool& isPaid);

 private:
  std::string priceTextString;
};

// Sets no limit of its own: pair it with a rule.
class BuyableImplAd : public BuyableImplBase {
 public:
  using AdType = BuyableAdType;
  AdType adType = AdType::Reward;

  static void Describe(Type<BuyableImplAd>& t);
  Routine DoBuy(Callback<bool> onResult) override;
  void UpdatePriceText() override;
  void Init() override;
};

// Sets no limit of its own: pair it with a rule.
class BuyableImplFree : public BuyableImplBase {
 public:
  Routine DoBuy(Callback<bool> onResult) override;
  void UpdatePriceText() override;
  void Init() override;
};

class BuyableImplCurrency : public BuyableImplBase {
 public:
  std::string customeInfoPage;  // in place of "PurchaseConfirm"
  CurrencyUsageData consumeCurrency;

  static void Describe(Type<BuyableImplCurrency>& t);
  void SetPrice(int amount) { SetPrice({consumeCurrency.type, amount}); }
  void SetPrice(CurrencyUsageData pair);
  CurrencyUsageData GetPriceCurrencyUsageData() const { return consumeCurrency; }

  Routine DoBuy(Callback<bool> onResult) override;
  void UpdatePriceText() override;
  void Init() override;
  bool IsConsumeEnough() const override;
};

// What the payments share that come back after some days.
class BuyableImplCyclic : public BuyableImplBase {
 public:
  int everyDaysCycle = 1;
  Ref<Localize> extraText;  // its parent is the hint that is shown and hidden
  std::vector<Ref<Image>> imagesToHardShine;
  std::vector<Ref<Image>> imagesToSoftShine;
  Material hardShineMatieral;
  Material softShineMatieral;

  static void Describe(Type<BuyableImplCyclic>& t);
  virtual void RefreshView() = 0;
  void OnStartShow() override { RefreshView(); }

 protected:
  void SetShining(bool isShining);
  void ShowHint(bool show);
};

// Costs no currency once a cycle, and its price after that.
class BuyableImplOnceThenCurrency : public BuyableImplCyclic {
 public:
  Ref<SceneObject> notifyDot;
  CurrencyUsageData consumeCurrency;

  static void Describe(Type<BuyableImplOnceThenCurrency>& t);
  CurrencyUsageData GetPriceCurrencyUsageData() const { return consumeCurrency; }
  Routine DoBuy(Callback<bool> onResult) override;
  void UpdatePriceText() override;
  void RefreshView() override;

 protected:
  TimeBasedStatus& Status() const;
  virtual std::string FirstPriceText() const = 0;
  // Calls `onPaid` once, with whether the first price was paid.
  virtual Routine PayFirst(Callback<bool> onPaid) = 0;
};

class BuyableImplAdAndCurrency : public BuyableImplOnceThenCurrency {
 public:
  BuyableAdType adType = BuyableAdType::Reward;
  static void Describe(Type<BuyableImplAdAndCurrency>& t);

 private:
  std::string FirstPriceText() const override;
  Routine PayFirst(Callback<bool> onPaid) override { return WatchAd(adType, std::move(onPaid)); }
};

class BuyableImplFreeAndCurrency : public BuyableImplOnceThenCurrency {
 public:
  void RefreshView() override;

 private:
  std::string FirstPriceText() const override;
  Routine PayFirst(Callback<bool> onPaid) override;
};

class BuyableImplAdWithMutilTimes : public BuyableImplCyclic {
 public:
  int maxBaughtTimes = 5;
  BuyableAdType adType = BuyableAdType::Reward;

  static void Describe(Type<BuyableImplAdWithMutilTimes>& t);
  MutilTimesItemStatus& GetStoreStatus() const;
  Routine DoBuy(Callback<bool> onResult) override;
  void UpdatePriceText() override;
  void RefreshView() override;

 private:
  void CountPurchase();
};

// Real money, through IAPController.
class BuyableImplIAP : public BuyableImplBase {
 public:
  std::string productId;

  static void Describe(Type<BuyableImplIAP>& t);
  Routine DoBuy(Callback<bool> onResult) override;
  void UpdatePriceText() override;
  void Init() override;

  void ProcessPurchase();
  void OnPurchaseFailed(PurchaseFailureReason reason);

  // Of game time. The player may be reading the store's own sheet meanwhile.
  static constexpr float kStoreAnswerSeconds = 90.f;

 private:
  void StopWaiting();

  std::optional<bool> result;
  // The term of what the player is told once the cover has gone, if anything.
  const char* messageForPlayer = nullptr;
  bool hasStoppedWaiting = false;
};

}  // namespace lf
