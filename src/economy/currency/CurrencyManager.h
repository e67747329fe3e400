// The player's ledger. Every change is reported to analytics, even a refused one, and saved at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/Currency.h"
#include "economy/currency/CurrencyUsageData.h"
#include "foundation/SceneSingleton.h"

namespace lf {

struct ChestPrize;
struct MixedPrize;

// What the player holds of one kind.
class CurrencyStatus {
 public:
  std::shared_ptr<Currency> currencyData;
  int amount = 0;

  static void Describe(Type<CurrencyStatus>& t);

  void SetCurrency(std::shared_ptr<Currency> row) { currencyData = std::move(row); }
  bool IsCurrency(CurrencyType kind) const { return currencyData->type == kind; }

  // Refuses a negative amount. A holding stops at the largest int.
  void Add(int added);
  // False when the holding is too small.
  bool Consume(int consumed);

  std::string Id() const { return currencyData->GetID(); }
  const std::shared_ptr<Sprite>& Icon() const { return currencyData->Icon; }
  const std::shared_ptr<Sprite>& BigIcon() const { return currencyData->BigIcon; }
  int TextSpriteIndex() const { return currencyData->textSpriteIndex; }
  std::string DisplayName() const { return currencyData->DisplayName(); }
  bool ShowInGlobalWindow() const { return currencyData->showInGlobalWindow; }
};

class CurrencyManager : public SceneSingleton<CurrencyManager> {
 public:
  using CurrencyStatus = lf::CurrencyStatus;
  using CurrencyUsageData = lf::CurrencyUsageData;
  using ChestPrize = lf::ChestPrize;  // these two are in economy/prizes/Prize.h
  using MixedPrize = lf::MixedPrize;

  // Loads the holdings, once. Until then the ledger is empty.
  void Init();

  // In the order of the currency table.
  const std::vector<CurrencyStatus>& GetAllCurrency() const { return runtimeCurrency; }
  // Null, with an error logged, for a kind that has no row. Mail and coupons can name such a kind.
  CurrencyStatus* GetCurrency(CurrencyType kind);

  void AddCurrency(CurrencyType kind, int amount, const std::string& source);
  void AddCurrency(CurrencyUsageData pair, const std::string& source) { AddCurrency(pair.type, pair.amount, source); }
  void BatchAddCurrency(const std::vector<CurrencyUsageData>& pairs, const std::string& source);

  bool ConsumeCurrency(CurrencyType kind, int amount, const std::string& purpose);
  // Takes whichever pairs it can, so verify the whole list first.
  void BatchConsumeCurrency(const std::vector<CurrencyUsageData>& pairs, const std::string& purpose);

  bool VerifyCurrencyEnough(CurrencyType kind, int amount) const;
  bool VerifyCurrencyEnough(CurrencyUsageData pair) const { return VerifyCurrencyEnough(pair.type, pair.amount); }
  // An empty price is free.
  bool VerifyCurrencyEnough(const std::vector<CurrencyUsageData>& pairs) const;

  // What the player's crystals are worth in coins. Changes nothing.
  static int ConvertAllCrystal();

 private:
  bool init = false;
  std::vector<CurrencyStatus> runtimeCurrency;
};

}  // namespace lf
