// What a store item grants: any number of prizes, and at most one bonus.
#pragma once

#include "economy/passes/VIPFunctionManager.h"
#include "economy/prizes/Prize.h"
#include "economy/store/Buyable.h"

namespace lf {

class Localize;

class Buyable_ChestPrize : public BuyablePart, public IBuyablePrize {
 public:
  // The chests of one kind.
  struct Group {
    std::string chestSettingId;
    int count = 0;

    std::string DisplayName() const;
    std::shared_ptr<Sprite> BigIcon() const;
  };

  bool showChestDetial = true;    // the info button shows what the first chest may hold
  std::vector<ChestPrize> chest;  // an entry for each chest

  static void Describe(Type<Buyable_ChestPrize>& t);
  void Reward(const std::string& id) override;
  void SetPrize(std::vector<ChestPrize> chests) { chest = std::move(chests); }
  // In the order of first appearance.
  std::vector<Group> GetGroupedPrize() const;
};

// Base of the prizes that write their amounts on the item, and for shards show how near the next rank would be.
class Buyable_CurrencyPrizeBase : public BuyablePart, public IBuyablePrize {
 public:
  bool ShowCurrencyInfo = true;
  std::string currencyInfo_Prefix = "x ";

  static void Describe(Type<Buyable_CurrencyPrizeBase>& t);
  void SetCurrencyInfo_Prefix(std::string prefix) { currencyInfo_Prefix = std::move(prefix); }
  void SetupItemView();
  void Reward(const std::string& id) override;

 protected:
  virtual std::vector<CurrencyUsageData> Amounts() const = 0;
  void OnEnabled() override { SetupItemView(); }
};

class Buyable_CurrencyPrize : public Buyable_CurrencyPrizeBase {
 public:
  std::vector<CurrencyUsageData> currency;

  static void Describe(Type<Buyable_CurrencyPrize>& t);
  void SetPrize(std::vector<CurrencyUsageData> pairs);

 private:
  std::vector<CurrencyUsageData> Amounts() const override { return currency; }
};

// As much of a currency as some gems are worth where the player is now.
class Buyable_CurrencyPrizeByChapterCondition : public Buyable_CurrencyPrizeBase {
 public:
  int IAPWorthValue = 0;
  CurrencyType targetCurrencyType = CurrencyType::IAP;

  static void Describe(Type<Buyable_CurrencyPrizeByChapterCondition>& t);
  int GetCurrencyAmount() const;

 private:
  std::vector<CurrencyUsageData> Amounts() const override { return {{targetCurrencyType, GetCurrencyAmount()}}; }
};

// A set of currency prizes for each area.
class Buyable_CurrencyPrizeByChapterCondition_BackUp : public Buyable_CurrencyPrizeBase {
 public:
  struct ChapterPrizeSet {
    std::vector<MixedPrize> prizes;

    static void Describe(Type<ChapterPrizeSet>& t);
    bool IsEmpty() const { return prizes.empty(); }
  };

  std::vector<ChapterPrizeSet> prizeSet;  // the first serves up to area 2

  static void Describe(Type<Buyable_CurrencyPrizeByChapterCondition_BackUp>& t);
  std::vector<MixedPrize> CurrentPrizeSet() const;
  void Reward(const std::string& id) override;

 private:
  std::vector<CurrencyUsageData> Amounts() const override;
};

class Buyable_FeaturePrize : public BuyablePart, public IBuyablePrize {
 public:
  VIPFunction functionToReward = VIPFunction::ExtraBonus;

  static void Describe(Type<Buyable_FeaturePrize>& t);
  void Reward(const std::string&) override { VIPFunctionManager::Instance().EnableFunction(functionToReward); }
};

// A prize that is drawn, such as a stone.
class Buyable_Prize : public BuyablePart, public IBuyablePrize {
 public:
  Prize prize;

  static void Describe(Type<Buyable_Prize>& t);
  void SetupItemView();
  void Reward(const std::string& id) override;

 private:
  void OnEnabled() override { SetupItemView(); }
};

class BuyableBonusBase : public BuyablePart, public IBuyableBonus, public IViewElementLifeCycle {
 public:
  LF_NESTED_ENUM(BonusType, FirstTime);

  BonusType bonusType = BonusType::FirstTime;
  Ref<Localize> text;  // its parent is shown while there is a bonus

  static void Describe(Type<BuyableBonusBase>& t);
  bool IsBonusAvailable() override;
  void UpdateView() override;
  void OnBeforeShow() override { UpdateView(); }
  // Both are empty while there is no bonus.
  std::string GetBaseBonusDes();
  virtual std::string GetBonusDes() = 0;
};

class Buyable_CurrencyBonus : public BuyableBonusBase {
 public:
  bool showCurrencyIcon = false;
  CurrencyUsageData currency;

  static void Describe(Type<Buyable_CurrencyBonus>& t);
  bool Reward(const std::string& id) override;
  std::string GetBonusDes() override;
};

}  // namespace lf
