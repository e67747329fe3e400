/*
 * Keeps one holding for each row of the currency table, adds to it or takes from it, and writes
 * the changed holding out at once. Init builds the list from the table and loads the saved amount
 * into each entry; the other methods find their entry there by its kind. Adding and consuming go
 * through GetCurrency, which logs a missing kind, while VerifyCurrencyEnough searches quietly and
 * answers false.
 */
#include "economy/currency/CurrencyManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "persistence/PrefsMapper.h"
#include "services/analytics/AnalyticsManager.h"

namespace lf {
namespace {

const RegisterTypes<CurrencyManager> registered;

constexpr std::pair<CurrencyType, float> kCoinsPerCrystal[] = {
    {CurrencyType::CrystalGreen, 33.f}, {CurrencyType::CrystalBlue, 66.f}, {CurrencyType::CrystalPurple, 132.f}};

// Mail and coupons bring amounts from outside, which must not turn a holding negative.
int Saturate(int64_t amount) { return static_cast<int>(std::min<int64_t>(amount, std::numeric_limits<int>::max())); }

// One template serves the const list of the checks and the changeable one of the ledger. The
// result points into the list itself, so it must not be kept across a call that rebuilds or grows
// the list.
template <class Holdings>
auto* FindHolding(Holdings& holdings, CurrencyType kind) {
  const auto found = std::find_if(holdings.begin(), holdings.end(),
                                  [kind](const CurrencyStatus& holding) { return holding.IsCurrency(kind); });
  return found == holdings.end() ? nullptr : &*found;
}

}  // namespace

void CurrencyStatus::Describe(Type<CurrencyStatus>& t) {
  t.EntityId("Id", &CurrencyStatus::Id, [](CurrencyStatus&, const std::string&) {})
      .Stored("amount", &CurrencyStatus::amount)
      .NeverNegative();
}

void CurrencyStatus::Add(int added) {
  if (added < 0) {
    Log::Error("Trying to Add a value less then 0 on currency {} is no available", currencyData->type);
    return;
  }
  // The sum is taken in 64 bits because two ints can overflow: 2147483000 + 1000 ends at
  // 2147483647 instead of below zero.
  amount = Saturate(int64_t{amount} + added);
  PrefsMapper::Save(*this);
}

bool CurrencyStatus::Consume(int consumed) {
  // A holding that just equals the price is enough, and ends at 0.
  if (amount < consumed) {
    Log::Error("Target currency {} is not enough for this consume, amount; {}", currencyData->type, consumed);
    return false;
  }
  amount = Saturate(int64_t{amount} - consumed);
  PrefsMapper::Save(*this);
  return true;
}

void CurrencyManager::Init() {
  if (init) return;
  // A table that threw half way leaves holdings behind and init false. Without the clear, the next
  // call would report its first row as listed twice.
  runtimeCurrency.clear();
  for (const auto& row : Assets::Load<DataGroup>("design/CurrencyDatas")->GetData<Currency>()) {
    if (FindHolding(runtimeCurrency, row->type)) {
      throw std::runtime_error(fmt::format("The currency table lists {} twice", row->type));
    }
    CurrencyStatus& holding = runtimeCurrency.emplace_back();
    // The row comes first: the holding's Id, under which its amount is stored, is read from it.
    holding.SetCurrency(row);
    PrefsMapper::Load(holding);
  }
  init = true;
}

CurrencyStatus* CurrencyManager::GetCurrency(CurrencyType kind) {
  CurrencyStatus* holding = FindHolding(runtimeCurrency, kind);
  if (!holding) Log::Error("Target Currency not found : {}", kind);
  return holding;
}

void CurrencyManager::AddCurrency(CurrencyType kind, int amount, const std::string& source) {
  AnalyticsManager::Instance().LogEarnCurrency(kind, amount, source);
  if (CurrencyStatus* holding = GetCurrency(kind)) holding->Add(amount);
}

void CurrencyManager::BatchAddCurrency(const std::vector<CurrencyUsageData>& pairs, const std::string& source) {
  for (const CurrencyUsageData& pair : pairs) AddCurrency(pair, source);
}

bool CurrencyManager::ConsumeCurrency(CurrencyType kind, int amount, const std::string& purpose) {
  AnalyticsManager::Instance().LogConsumeCurrency(kind, amount, purpose);
  CurrencyStatus* holding = GetCurrency(kind);
  return holding && holding->Consume(amount);
}

void CurrencyManager::BatchConsumeCurrency(const std::vector<CurrencyUsageData>& pairs, const std::string& purpose) {
  for (const CurrencyUsageData& pair : pairs) ConsumeCurrency(pair.type, pair.amount, purpose);
}

bool CurrencyManager::VerifyCurrencyEnough(CurrencyType kind, int amount) const {
  const CurrencyStatus* holding = FindHolding(runtimeCurrency, kind);
  return holding && holding->amount >= amount;
}

bool CurrencyManager::VerifyCurrencyEnough(const std::vector<CurrencyUsageData>& pairs) const {
  return std::all_of(pairs.begin(), pairs.end(), [this](CurrencyUsageData pair) { return VerifyCurrencyEnough(pair); });
}

// Sums each listed kind's amount times its worth: 2 green and 1 blue crystals make 2 * 33 + 66 =
// 132 coins. A kind without a holding adds nothing.
int CurrencyManager::ConvertAllCrystal() {
  float coins = 0.f;
  for (const auto& [kind, worth] : kCoinsPerCrystal) {
    if (const CurrencyStatus* holding = Instance().GetCurrency(kind)) coins += worth * holding->amount;
  }
  return CeilToInt(coins);
}

}  // namespace lf
