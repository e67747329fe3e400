// Something that the player can acquire. The other components on its object say how it is paid, when it is on offer
// and what it grants; docs/store.md lists them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/store/StoreColorType.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Buyable;
class BuyableConfirmBase;
class BuyableImplBase;
class BuyableViewControl;
class Text;

// An availability rule.
class IBuyableVerifier {
 public:
  virtual ~IBuyableVerifier() = default;
  virtual void Init() = 0;
  virtual bool IsItemAvailable() = 0;
  virtual void UpdateView() = 0;
  virtual void UpdateDependencyView() = 0;
};

class IBuyablePrize {
 public:
  virtual ~IBuyablePrize() = default;
  // Grants at once, and queues what it granted for the reward pages. `id` is the item's.
  virtual void Reward(const std::string& id) = 0;
};

class IBuyableBonus {
 public:
  virtual ~IBuyableBonus() = default;
  virtual void UpdateView() = 0;
  virtual bool IsBonusAvailable() = 0;
  // Whether a bonus was granted.
  virtual bool Reward(const std::string& id) = 0;
};

// Base of the components beside a Buyable.
class BuyablePart : public Component {
 public:
  // Works on a template too.
  Buyable& GetBuyable() const;
  const std::string& ItemId() const;
};

class Buyable : public Component, public IViewElementLifeCycle {
 public:
  std::string id;
  Ref<Button> btn;
  Ref<Text> title;
  Ref<Text> amountText;
  Ref<SceneObject> HighLightColorBar;
  Ref<ViewElement> infoBtnViewElement;
  // Off for an item whose payment part is attached later.
  bool initOnCreate = true;

  // At the very end of every purchase, after the reward pages.
  Event<bool> OnBuyResult;
  // On success only: the prizes are granted, but not yet shown.
  Event<bool> OnBuyResultBeforePrize;
  Event<> OnStartShowHandler;
  Event<> OnStartLeaveHandler;

  static void Describe(Type<Buyable>& t);

  // There is one purchase at a time in the whole game.
  static bool IsBuying();
  static void SetBuying(bool isBuying);

  void Init();
  // Opens the item's confirmation, or buys an item that has none.
  void DoConfirm();
  void DoBuy();
  // Takes the payment's result, and on success grants the prizes.
  void BuyResult(bool result);
  // Grants a paid purchase at once, with its bought mark, so that both are in the frame's write; the buy result that
  // follows shows what was granted and grants nothing more.
  void GrantPaid();
  // True for an item without a rule.
  bool IsAvailable() const;

  std::string TitleTerm() const { return "Store/" + id + "_title"; }
  std::string InfoTerm() const { return "Store/" + id + "_info"; }
  // Whether the title is the item's own term, in place of the names of its chests.
  bool FallbackToLocalizationKey() const { return fallbackToLocalizationKey; }
  void SetFallbackToLocalizationKey(bool value);
  const std::string& GetTitle(bool force = false);
  void SetTitle();
  void RefreshTitle();
  void SetAmountText(const std::string& text);
  // Names what the item grants, for analytics.
  std::string GetFormatedPrize() const;

  void SetPreview(float previewRatio, float currentRatio, int require, int current);
  void DisablePreview();
  void SetOutline(bool show);
  void SetColor(StoreColorType colorType);
  void SetPriceBG(StoreColorType colorType);

  // Parts are looked up at each call, as plug-ins exchange them. Null when there is none.
  BuyableImplBase* GetBuyableImplement() const;
  BuyableConfirmBase* GetBuyableConfirm() const;
  IBuyableVerifier* GetVerifier() const;
  void SetVerifier(IBuyableVerifier* verifier) { chosenVerifier = verifier; }
  std::vector<IBuyablePrize*> GetBuyablePrize() const;
  BuyableViewControl* ViewControl() const;
  bool IsShown() const;

  void OnBeforeShow() override;
  void OnBeforeLeave() override;
  void OnStartShow() override;
  void OnStartLeave() override;
  void OnChangePage(bool show) override;
  void OnChangedPage() override;

 protected:
  void OnCreated() override;

 private:
  BuyableImplBase& Payment() const;
  void OnPressed();
  bool CheckAvailable() const;
  Routine BuyTask();
  Routine ResultTask(bool result);
  // Whether a bonus was among it.
  bool Grant();
  void UpdateVerifierViews();
  void SetupInfoButton();

  bool isInit = false;
  bool fallbackToLocalizationKey = false;
  std::string titleText;
  Ref<IBuyableVerifier> chosenVerifier;
  RoutineHandle buyTask;
  std::optional<bool> paidGrantHadBonus;  // granted by GrantPaid, not yet shown
};

}  // namespace lf
