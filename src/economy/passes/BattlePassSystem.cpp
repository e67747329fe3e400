/*
 * Runs the seasons of the battle pass: tokens held in the currency ledger open steps, and each
 * step has a normal prize and an extra one for owners of the special pass. Init loads the season
 * and one status for each prize, then either goes on with the season or starts a new one. A season
 * that ends is first copied to a BattlePassEndedSeason record, from which it is brought back if
 * the clock turns out to have run ahead. The tokens belong to CurrencyManager, which must be
 * initialized before this class.
 */
#include "economy/passes/BattlePassSystem.h"

#include <algorithm>

#include "app/AssetManager.h"
#include "economy/chests/ChestSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/prizes/PrizeManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "persistence/PrefsMapper.h"
#include "persistence/StoredDates.h"
#include "screens/store_and_rewards/passes/UI_BattlePassWindow.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace lf {
namespace {

const RegisterTypes<BattlePassSetting, BattlePassSystem, BattlePassEndedSeason> registered;

constexpr const char* kSource = "BattlePass";

// Step 3 has the ids "normal_3" and "extra_3". They name the saved statuses and fill the list of
// taken steps in an ended season, so another form would lose both.
std::string StatusId(int step, bool isExtra) { return Format("{}_{}", isExtra ? "extra" : "normal", step); }
int HeldTokens() { return CurrencyManager::Instance().GetCurrency(CurrencyType::StoreToken)->amount; }
std::string WithUnit(int count, const char* unitTerm) {
  return std::to_string(count) + Localization::Translate(unitTerm);
}

void GrantChest(const ChestPrize& chest) {
  // value() throws when the chest gives no result. GetReward then stops before it marks the step
  // as taken.
  const ChestResult result = ChestSystem::Instance()
                                 .OpenChestDirectly(chest.chestSettingId, ChestSystem::GenerateChestInstanceId(kSource))
                                 .value();
  RewardViewManager::Instance().ShowGetRewardPage({}, {result}, {}, PrizeManager::DoubleAction(result.prizes),
                                                  AdType::Reward);
}

void GrantCurrencies(const MixedPrize& prize, Vec3 spawnPos) {
  // GetPrize is called once and its results are used twice, so that the rewards shown are the ones
  // paid.
  const std::vector<PrizeResult> results = prize.GetPrize();
  CurrencyManager::Instance().BatchAddCurrency(PrizeManager::GetAllCurrencies(results), kSource);
  for (const PrizeResult& result : results) RewardViewManager::Instance().ShowSimpleGetReward(result, spawnPos);
}

}  // namespace

void BattlePassSetting::BattlePassPrize::Describe(Type<BattlePassPrize>& t) {
  t.Field("defaultPrizes", &BattlePassPrize::defaultPrizes).Field("extraPrizes", &BattlePassPrize::extraPrizes);
}

void BattlePassSetting::Describe(Type<BattlePassSetting>& t) {
  t.Field("prizes", &BattlePassSetting::prizes)
      .Field("everyPrize", &BattlePassSetting::everyPrize)
      .Field("startIndex", &BattlePassSetting::startIndex);
}

void BattlePassStatus::Describe(Type<BattlePassStatus>& t) {
  t.EntityId("Id", &BattlePassStatus::Id).Stored("IsRewared", &BattlePassStatus::IsRewared);
}

// A step opens as soon as the index reaches its number: at index 2.5, steps 0, 1 and 2 are open.
// Step 0 needs no tokens. The extra prize needs the special pass as well, but is taken
// independently of the normal one.
bool BattlePassStatus::IsPrizeAvailable() const {
  const BattlePassSystem& pass = BattlePassSystem::Instance();
  return !IsRewared && (!IsExtra || pass.specialPass) && pass.CurrentIndex() >= static_cast<float>(step);
}

bool BattlePassStatus::GetReward(Vec3 spawnPos) {
  if (PrefsMapper::IsAnyHeldBack() || !IsPrizeAvailable()) return false;
  if (prize.IsChest()) {
    GrantChest(prize.chestPrize);
  } else {
    GrantCurrencies(prize, spawnPos);
  }
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::BattlePass,
                                              {{AnalysicDefine::EventParameters::BattlePassId, Id}});
  // Set only after the prize was granted, so a grant that throws leaves the step open for another
  // try.
  IsRewared = true;
  Save();
  return true;
}

void BattlePassStatus::Save() const { PrefsMapper::Save(*this); }

void BattlePassSystem::Describe(Type<BattlePassSystem>& t) {
  t.Stored("endDate", &BattlePassSystem::endDate)
      .ComesWithin(TimeSpan::FromDays(battlePassCycleDays), StoredDateRule::Unit::Day)
      .Stored("specialPass", &BattlePassSystem::specialPass);
}

void BattlePassEndedSeason::Describe(Type<BattlePassEndedSeason>& t) {
  // Its days are read as they stand: a day far ahead of the clock is what shows that the clock ran ahead.
  t.Stored("endedOn", &BattlePassEndedSeason::endedOn)
      .Stored("endDate", &BattlePassEndedSeason::endDate)
      .Stored("specialPass", &BattlePassEndedSeason::specialPass)
      .Stored("tokens", &BattlePassEndedSeason::tokens)
      .NeverNegative()
      .Stored("taken", &BattlePassEndedSeason::taken);
}

const BattlePassSetting& BattlePassSystem::GetSetting() {
  const auto setting = AssetManager::GetAsset<BattlePassSetting>(AssetManager::Address::BattlePassSetting);
  if (!setting) Throw("The battle pass's table is not loaded");
  return *setting;
}

void BattlePassSystem::Init() {
  if (isInit) return;
  PrefsMapper::Load(*this);
  const BattlePassSetting& setting = GetSetting();
  // The statuses have to be complete before the season is checked, since bringing one back or
  // resetting it walks through all of them.
  for (int step = 0; step < setting.MaxPrize(); ++step) {
    LoadStatus(step, false, setting.GetPrizes(step).defaultPrizes);
    LoadStatus(step, true, setting.GetPrizes(step).extraPrizes);
  }
  // This comes before CheckRequireReset, whose reset may overwrite the record of the ended season
  // with the current one.
  BringBackSeasonEndedAhead();
  CheckRequireReset();
  isInit = true;
}

void BattlePassSystem::LoadStatus(int step, bool isExtra, const MixedPrize& prize) {
  battlePrizeStatus.push_back({.Id = StatusId(step, isExtra), .IsExtra = isExtra, .step = step, .prize = prize});
  // The id is already set at this point, and tells which saved record belongs to the status.
  PrefsMapper::Load(battlePrizeStatus.back());
}

void BattlePassSystem::CheckRequireReset() {
  if (PrefsMapper::IsUnreadable(*this, "endDate")) return KeepSeasonWithoutItsEnd();
  // The end day still belongs to the season; the reset comes on the first start after it. On a
  // first start endDate is still DateTime::MinValue, so this also begins the first season.
  if (Clock::Today() > endDate) ResetProgress();
}

void BattlePassSystem::KeepSeasonWithoutItsEnd() {
  // Nobody can tell when the season was to end, and its tokens and pass were paid for: it goes on for a season more.
  endDate = Clock::Today().AddDays(battlePassCycleDays);
  Log::Warning("The battle pass's end could not be read: the season goes on until {}", endDate.ToString("yyyy-MM-dd"));
  PrefsMapper::Save(*this);
}

// Has to run before ResetProgress changes anything, as it copies the end, the pass, the tokens and
// the taken steps as they stand.
void BattlePassSystem::KeepEndingSeason() {
  BattlePassEndedSeason ended{
      .endedOn = Clock::Today(), .endDate = endDate, .specialPass = specialPass, .tokens = HeldTokens()};
  for (const BattlePassStatus& status : battlePrizeStatus) {
    if (status.IsRewared) ended.taken.push_back(status.Id);
  }
  PrefsMapper::Save(ended);
}

void BattlePassSystem::BringBackSeasonEndedAhead() {
  if (!PrefsMapper::ExistsSingle<BattlePassEndedSeason>()) return;
  BattlePassEndedSeason ended = PrefsMapper::Load<BattlePassEndedSeason>();
  if (!StoredDates::WasEndedAhead(ended.endedOn)) return;
  // The record is emptied before the next check, whichever way that goes, so its tokens can be
  // added only once.
  PrefsMapper::Save(BattlePassEndedSeason{});
  // A season that would have ended by now anyway stays ended, and so does one that the clock ahead began: by this
  // clock its days have not come.
  const DateTime today = Clock::Today();
  // With a cycle of 30 days, for example, and an end on day 50, the season goes on only if today
  // lies from day 20 to day 50.
  if (today > ended.endDate || today < ended.endDate.AddDays(-battlePassCycleDays)) return;
  Log::Warning("The battle pass's season was ended on {}, a day that the clock has not reached: it goes on until {}",
               ended.endedOn.ToString("yyyy-MM-dd"), ended.endDate.ToString("yyyy-MM-dd"));
  // What the season begun ahead brought is kept as well: its tokens, its pass and the steps it paid.
  endDate = ended.endDate;
  specialPass = specialPass || ended.specialPass;
  // The tokens are added to those held now: 40 from the ended season and 15 earned since make 55.
  if (ended.tokens > 0) CurrencyManager::Instance().AddCurrency(CurrencyType::StoreToken, ended.tokens, kSource);
  for (BattlePassStatus& status : battlePrizeStatus) {
    // Steps are only ever marked here and not cleared, so a prize taken in either season cannot be
    // taken again.
    if (!status.IsRewared && std::ranges::count(ended.taken, status.Id) > 0) {
      status.IsRewared = true;
      status.Save();
    }
  }
  PrefsMapper::Save(*this);
}

void BattlePassSystem::ResetProgress() {
  Log::Warning("Require Reset BattlePass");
  // A first start has no season to keep.
  if (endDate != DateTime::MinValue()) KeepEndingSeason();
  endDate = Clock::Today().AddDays(battlePassCycleDays);
  specialPass = false;
  CurrencyManager::Instance().ConsumeCurrency(CurrencyType::StoreToken, HeldTokens(), {});
  for (BattlePassStatus& status : battlePrizeStatus) {
    // exchange clears the flag and returns its old value, so only the steps that had been taken
    // are written again.
    if (std::exchange(status.IsRewared, false)) status.Save();
  }
  PrefsMapper::Save(*this);
}

// The index keeps its fraction: with 10 tokens to a step, 25 tokens give 2.5. Both sides are cast
// because a division of ints would give 2.
float BattlePassSystem::CurrentIndex() const {
  return static_cast<float>(HeldTokens()) / static_cast<float>(GetSetting().everyPrize);
}

// Shows the two largest units that matter: 2 days, 5 hours and 30 minutes give days and hours, 5
// hours and 30 minutes give both, and less than an hour gives minutes alone. Once the end has
// passed, the text is empty.
std::string BattlePassSystem::GetLeftTime() const {
  const TimeSpan left = endDate - Clock::Now();
  if (left < TimeSpan()) return {};
  const std::string hours = WithUnit(left.Hours(), "TimeFormat_Hour");
  const std::string minutes = WithUnit(left.Minutes(), "TimeFormat_Minute");
  const std::string gap(Localization::UnitGap());
  if (left.Days() > 0) return WithUnit(left.Days(), "TimeFormat_Day") + gap + hours;
  return left.Hours() > 0 ? hours + gap + minutes : minutes;
}

bool BattlePassSystem::IsAnyReward() const {
  return std::ranges::any_of(battlePrizeStatus, &BattlePassStatus::IsPrizeAvailable);
}

// Null for a step outside the table. The pointer goes into battlePrizeStatus, which grows only
// during Init.
BattlePassStatus* BattlePassSystem::GetStatusByIndex(int index, bool isExtra) {
  const auto found = std::ranges::find(battlePrizeStatus, StatusId(index, isExtra), &BattlePassStatus::Id);
  return found == battlePrizeStatus.end() ? nullptr : &*found;
}

void BattlePassSystem::EnableSpecialPass() {
  // The pass is set and saved before the window and the chests are touched, so an error in either
  // cannot lose it.
  specialPass = true;
  PrefsMapper::Save(*this);
  // A window that is not up refreshes at its next show.
  if (auto* window = Scenes::FindComponent<UI_BattlePassWindow>()) window->RefreshView();
  // The pass is paid for, whatever becomes of the keys that its higher cap brings.
  Guarded(this, [] { ChestSystem::Instance().CheckUnlockKeyFulfill(); });
}

}  // namespace lf
