// Optional behaviour of store items: offer windows, daily cycles, countdowns, lists of contents and drawn slots.
#pragma once

#include "economy/store/Buyable.h"
#include "economy/store/StoreStatus.h"

namespace lf {

class Localize;

// The two largest units of a span: "1d 3h", "2m 0s", "59s".
std::string FormatLeftTime(TimeSpan span);

// Adds a tile under `root` for each chest kind and currency of an item, feature unlocks first, and gives the tiles.
std::vector<Ref<SceneObject>> AddPackContents(const SceneObject& item, const SceneObject& amountTemplate,
                                              const SceneObject& chestTemplate, SceneObject& root);

class IBuyableTimeFormatable {
 public:
  virtual ~IBuyableTimeFormatable() = default;
  // Negative once it is over.
  virtual TimeSpan GetLeftTimeSpan() const = 0;
};

class BuyablePluginBase : public BuyablePart {
 public:
  virtual std::string GetExtraMessage() const { return {}; }
  virtual void Init() {}
};

// An item that is on offer for a while. These can be asked on a template too.
class BuyableWindowPlugin : public BuyablePluginBase, public IBuyableTimeFormatable {
 public:
  virtual bool IsPackAvailable() = 0;
  // Whole seconds, 0 once it is over.
  int GetLeftTime() const;

 protected:
  void ShowHint();
};

// Its window opens once, when the store first provides the offer.
class BuyableLimitOfferPackPlugin : public BuyableWindowPlugin {
 public:
  int availableHours = 48;

  static void Describe(Type<BuyableLimitOfferPackPlugin>& t);
  void Init() override;
  bool IsStartProvide() const { return endProvideDate > DateTime::MinValue(); }
  bool IsPackAvailable() override;
  void CheckProductNeedsToProvide();
  void StartProvidePack();
  std::string GetExtraMessage() const override;
  TimeSpan GetLeftTimeSpan() const override;

 private:
  void OnCreated() override { Init(); }
  void OnFrame() override;

  DateTime endProvideDate;
};

class BuyableSeasonPackPlugin : public BuyableWindowPlugin {
 public:
  // Local dates, year first: "2026/12/01". Neither instant is part of the season.
  std::string startDate;
  std::string endDate;

  static void Describe(Type<BuyableSeasonPackPlugin>& t);
  void Init() override { ShowHint(); }
  bool IsPackAvailable() override;
  std::string GetExtraMessage() const override;
  TimeSpan GetLeftTimeSpan() const override;

 private:
  void OnEnabled() override { Init(); }
};

// Makes a bought item wait for its next cycle.
class BuyableTimeBasePlugin : public BuyablePluginBase {
 public:
  int everyDaysCycle = 1;

  static void Describe(Type<BuyableTimeBasePlugin>& t);
  TimeBasedStatus& GetStatus() const;

 private:
  void OnCreated() override;
};

// Keeps a label on the item counting down.
class BuyableCountdownPlugin : public BuyablePluginBase, public IViewElementLifeCycle {
 public:
  Ref<Localize> extraText;  // its parent is shown and hidden

  static void Describe(Type<BuyableCountdownPlugin>& t);
  void OnBeforeShow() override;
  void OnStartShow() override { RefreshView(); }
  void RefreshView();

 protected:
  virtual void OnBuyResult(bool /*result*/) { RefreshView(); }
  virtual bool IsCountdownShown() const = 0;
  virtual void WriteCountdown() = 0;

 private:
  void OnFrame() override;
};

// Counts down to the item's next cycle.
class BuyableTimeBaseShowTimePlugin : public BuyableCountdownPlugin {
  const TimeBasedStatus& Status() const;
  bool IsCountdownShown() const override { return !Status().VerifyItemCanBaught(); }
  void WriteCountdown() override;
};

// Counts down the monthly pass, and opens its first prize after a purchase.
class BuyableMonthyPrizePlugin : public BuyableCountdownPlugin {
  void OnBuyResult(bool result) override;
  bool IsCountdownShown() const override { return true; }
  void WriteCountdown() override;
};

// Lists what a pack holds on the item itself.
class BuyablePackItemInfoPlugin : public BuyablePluginBase {
 public:
  Ref<SceneObject> itemTemplate;
  Ref<SceneObject> chestItemTemplate;

  static void Describe(Type<BuyablePackItemInfoPlugin>& t);

 private:
  void OnStarted() override;
};

// A slot that sells whatever was drawn for it.
class BuyableSlotPlugin : public BuyablePluginBase {
 protected:
  // Exchanges the item's prize parts, its picture and its title.
  void ReplacePrize(const DrawnPrize& prize);
};

// Set its prize and its price, then initialise the Buyable.
class BuyableLimitPlugin : public BuyableSlotPlugin {
 public:
  // An amount below 0 makes it an advertisement item, and 0 a free one.
  void SetPrice(CurrencyUsageData pair);
  void SetPrize(const DrawnPrize& prize);
};

class BuyableTokenPlugin : public BuyableSlotPlugin {
 public:
  void SetPrize(int price, const DrawnPrize& prize);
};

}  // namespace lf
