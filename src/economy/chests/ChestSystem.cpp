/*
 * Keeps a stack of waiting chests, opens chests for their prizes and gives keys back over time.
 * Init loads the stored status, and the other methods work on that one chestSystemStatus and save
 * it after changes. Opening with keys runs through ConsumeKey, Chest::Open and RecordOpening,
 * while OpenChestDirectly leaves out the key and the stack. The countdown exists twice, as a
 * stored start stamp and as a live timer: CheckUnlockKeyFulfill rebuilds the timer from the stamp,
 * and FillUnlockKey moves both on when a key falls due.
 */
#include "economy/chests/ChestSystem.h"

#include <algorithm>
#include <climits>

#include "app/tutorial/TutorialManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/passes/BattlePassSystem.h"
#include "economy/prizes/PrizeManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/text/Localization.h"
#include "persistence/PrefsMapper.h"
#include "platform/NotificationScheduler.h"
#include "platform/Platform.h"
#include "progression/achievements/AchievementSystem.h"
#include "screens/store_and_rewards/chests/UI_ChestList.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<ChestSystem> registered;

using Results = std::vector<PrizeResult>;

// One result for each kind, in the order of first appearance but with the stone shards first.
Results MergeByKind(const Results& currencies) {
  Results merged;
  for (const PrizeResult& result : currencies) {
    const auto same =
        std::ranges::find(merged, result.currency.type, [](const PrizeResult& it) { return it.currency.type; });
    if (same == merged.end()) {
      merged.emplace_back(result.currency);
    } else {
      same->currency.amount += result.currency.amount;
    }
  }
  // Stable, so the order of first appearance survives within both groups. Kind A 10, a stone kind
  // 2 and A 5 merge to A 15 and stone 2, and leave here as stone 2, A 15.
  std::ranges::stable_partition(merged, [](const PrizeResult& it) { return Currency::IsStone(it.currency.type); });
  return merged;
}

void MarkTutorialChest() {
  // The second flag is not considered until the first chapter is passed, and once both are passed
  // nothing is marked.
  if (!TutorialManager::IsChpaterPassed(TutorialFlag::Chapter00_02Complete)) {
    TutorialManager::Instance().SetTutorialFlag(TutorialFlag::OpenFirstChest);
  } else if (!TutorialManager::IsChpaterPassed(TutorialFlag::Chapter00_03Complete)) {
    TutorialManager::Instance().SetTutorialFlag(TutorialFlag::OpenSecondChest);
  }
}

// The keys must go on coming back on a device that refuses notifications.
void ScheduleKeysFullNotification(const ChestStatus& status) try {
  auto& scheduler = Platform::Get<NotificationScheduler>();
  // Cancelled before the test for missing keys, so that an earlier reminder also goes when the
  // keys are already full. With 3 keys missing at 3600 seconds each, the new one is set for 10800
  // seconds from now.
  scheduler.Cancel(ChestSystem::ChestUnlockKeyPushId);
  if (status.MissingKeys() <= 0) return;
  scheduler.Schedule({ChestSystem::ChestUnlockKeyPushId, Localization::Translate("Chest/NotificationTItle"),
                      Localization::Translate("Chest/NotificationContent"),
                      Clock::Now().AddSeconds(status.MissingKeys() * status.UnlockKeyRequireTime())});
} catch (const std::exception& error) {
  Log::Warning("The reminder of full keys was not set: {}", error.what());
}

}  // namespace

void ChestStatus::Describe(Type<ChestStatus>& t) {
  t.Stored("startUnlockKeyCountDownTimeStamp", &ChestStatus::startUnlockKeyCountDownTimeStamp)
      .Happened(StoredDateRule::Unit::Stamp)
      .Stored("currentStackingChestId", &ChestStatus::currentStackingChestId);
}

int ChestStatus::MaxAvaliableUnlockKeyCount() const {
  const ChestSetting& setting = ChestSetting::Instance();
  // With the default values the cap is 24, or 29 with the special pass. A cap that falls can leave
  // more keys held than it allows; MissingKeys is then negative, which is why callers compare it
  // with 0 by order and not by equality.
  return setting.chestUnlockKeyMax + (BattlePassSystem::Instance().specialPass ? setting.extraUnlockKey : 0);
}

int ChestStatus::CurrentAvaliableUnlockKeyCount() const {
  const CurrencyStatus* keys = CurrencyManager::Instance().GetCurrency(CurrencyType::ChestKey);
  return keys ? keys->amount : 0;
}

bool ChestStatus::CheckRequireExtraStack() const {
  // The size is tested first because the index behind it would otherwise run past a short stack.
  return BattlePassSystem::Instance().specialPass || (std::ssize(currentStackingChestId) >= MaxUnlockStackCount &&
                                                      !currentStackingChestId[MaxUnlockStackCount - 1].empty());
}

bool ChestStatus::IsChestStackAvaliable() const {
  // Compares the occupied slots with the usable ones. Without the pass, chests in the first three
  // slots give 4 - 1 = 3, which is not below 3, so the free fourth slot stays closed.
  return std::ssize(currentStackingChestId) - std::ranges::count(currentStackingChestId, "") < currentStackSize();
}

// Draws the prizes, adds the currencies to the player's account and returns everything for
// display. An unknown settingId has no prizes and still yields a result, an empty one, so only an
// override such as PreviewChest returns nothing.
std::optional<ChestResult> ChestSystem::Chest::Open() const {
  ChestResult result{settingId, {}};
  Results plain;
  Results special;  // currencies with a presentation of their own, such as the shards of a stone won twice
  for (const Prize& prize : rareDetail().chestPrizes) {
    for (const PrizeResult& drawn : PrizeManager::GetChestPrizeResult(prize, settingId)) {
      if (!drawn.isCurrency()) {
        result.prizes.push_back(drawn);
      } else if (drawn.currency.amount > 0) {
        (drawn.rewardViewType > RewardViewType::Currency ? special : plain).push_back(drawn);
      }
    }
  }
  // Only plain currencies are merged. Special ones stay separate entries, because each is
  // presented on its own.
  const Results merged = MergeByKind(plain);
  CurrencyManager::Instance().BatchAddCurrency(PrizeManager::GetAllCurrencies(merged), "Chest:" + settingId);
  CurrencyManager::Instance().BatchAddCurrency(PrizeManager::GetAllCurrencies(special), "Chest:" + settingId);
  // The result lists the prizes that are not currencies first, then the special currencies, then
  // the merged ones.
  result.prizes.insert(result.prizes.end(), special.begin(), special.end());
  result.prizes.insert(result.prizes.end(), merged.begin(), merged.end());
  AchievementSystem::Instance().UpdateAchievement(AchievementType::ChestOpen_Any, 1,
                                                  AchievementProgressUpdateType::Addtive);
  return result;
}

void ChestSystem::Init() {
  if (isInit) return;
  PrefsMapper::Load(chestSystemStatus);
  // The steps need the loaded status: before the load the start stamp is 0, which
  // CheckUnlockKeyFulfill would take for a full wait. The isInit guard keeps a second call from
  // adding the handlers again.
  CheckStackSize();
  GlobalTimer::Instance().OnResume.Add(this, [this] { CheckUnlockKeyFulfill(); });
  CheckUnlockKeyFulfill();
  CheckChest();
  isInit = true;
  if (ViewController* pages = ViewController::Existing()) {
    pages->OnOverlayPageLeave.Add(this, [this](const auto&) { CheckKeyChange(); });
  }
}

void ChestSystem::Save() const { PrefsMapper::Save(chestSystemStatus); }

void ChestSystem::CheckStackSize() {
  std::vector<std::string>& stack = chestSystemStatus.currentStackingChestId;
  // Only ever grows the stack, so chests in a longer saved one are kept. The added slots are empty
  // strings, which means free.
  if (std::ssize(stack) < ChestStatus::MaxUnlockStackCount) stack.resize(ChestStatus::MaxUnlockStackCount);
  Save();
}

void ChestSystem::CheckChest() {
  std::vector<std::string>& stack = chestSystemStatus.currentStackingChestId;
  for (size_t slot = 0; slot < stack.size(); ++slot) {
    // Frees a slot whose kind is no longer in the settings. A slot that is already free fails this
    // test too, and clearing it changes nothing.
    if (GetChestSetting().IsChestSettingExsit(stack[slot])) continue;
    Log::Info("reset chest in stack {}", slot);
    stack[slot].clear();
  }
  Save();
}

void ChestSystem::CheckKeyChange() {
  const int held = chestSystemStatus.CurrentAvaliableUnlockKeyCount();
  // Stores the new count and compares the old one in a single step. The initial -1 matches no real
  // count, so the first call refreshes the list.
  if (std::exchange(currentKeyCount, held) == held) return;
  try {
    UI_ChestList::Refresh();
  } catch (const std::exception&) {
    // The list draws itself again when it is next shown.
  }
}

std::string ChestSystem::GenerateChestInstanceId(const std::string& prefix) {
  // The prefix "HeroRoad" gives "HeroRoad_" and ten random hexadecimal digits; an empty prefix
  // gives the digits alone. The id is not compared with earlier ones.
  std::string id = prefix.empty() ? "" : prefix + "_";
  for (int digit = 0; digit < 10; ++digit) id += "0123456789abcdef"[Random::Range(0, 16)];
  return id;
}

void ChestSystem::GetNewChestById(const std::string& settingId) {
  if (!GetChestSetting().IsChestSettingExsit(settingId)) return;
  std::vector<std::string>& stack = chestSystemStatus.currentStackingChestId;
  const auto slot = std::ranges::find(stack, "");
  // Both tests are needed: without the pass the fourth slot is found free although it may not be
  // used, and the comparison with end() guards the write through slot.
  if (!CanGetNewChest() || slot == stack.end()) return Log::Info("StackingChest is reach the max size");

  *slot = settingId;
  stackNewStatus[static_cast<int>(slot - stack.begin())] = true;
  // Asked again now that the chest is in place, so the achievement is reported by the chest that
  // fills the stack.
  if (!CanGetNewChest()) {
    AchievementSystem::Instance().UpdateAchievement(AchievementType::FullChest, 1,
                                                    AchievementProgressUpdateType::OverrideForce);
  }
  Save();
}

bool ChestSystem::AnyChestAvaliableToUnlock() const {
  return std::ranges::any_of(chestSystemStatus.currentStackingChestId, [](const std::string& id) {
    const ChestSetting::ChestSettingDetail& kind = GetChestSetting().GetChestSettingDetailById(id);
    // A free slot yields the empty record, which requires 0 keys and would count as affordable
    // without the test of its Id.
    return !kind.Id.empty() &&
           CurrencyManager::Instance().VerifyCurrencyEnough(CurrencyType::ChestKey, kind.OpenRequiredKey);
  });
}

std::optional<ChestResult> ChestSystem::OpenChestByUnlockKey(const std::string& settingId, const std::string& chestId,
                                                             int stackIndex) {
  if (PrefsMapper::IsAnyHeldBack()) return std::nullopt;
  const Chest chest(chestId, settingId);
  // The keys are taken before anything is rolled, so a refusal leaves the stack and the prizes
  // untouched.
  if (!ConsumeKey(chest.rareDetail().OpenRequiredKey)) return std::nullopt;
  std::optional<ChestResult> result = chest.Open();
  std::vector<std::string>& stack = chestSystemStatus.currentStackingChestId;
  // Cleared before RecordOpening, whose save then includes the freed slot. An index outside the
  // stack, such as -1, frees nothing.
  if (stackIndex >= 0 && stackIndex < std::ssize(stack)) stack[stackIndex].clear();
  RecordOpening(chest);
  MarkTutorialChest();
  return result;
}

std::optional<ChestResult> ChestSystem::OpenChestDirectly(const std::string& settingId, const std::string& chestId) {
  const Chest chest(chestId, settingId);
  // A plain Chest always returns a result, and CrownCollectSystem relies on that when it
  // dereferences it.
  std::optional<ChestResult> result = chest.Open();
  RecordOpening(chest);
  return result;
}

void ChestSystem::RecordOpening(const Chest& chest) {
  chestSystemStatus.alreadyOpenedChestId.push_back(chest.Id);
  Save();
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::nChestOpen,
                                              {{AnalysicDefine::EventParameters::ChestId, chest.settingId}});
}

bool ChestSystem::ConsumeKey(int amount) {
  if (!CurrencyManager::Instance().ConsumeCurrency(CurrencyType::ChestKey, amount, "")) return false;
  // A running countdown is left alone, so spending another key does not lose the time already
  // waited. Registering below still happens in both cases, because the reminder has to move with
  // the number of missing keys.
  if (!IsCounterRunning()) {
    chestSystemStatus.startUnlockKeyCountDownTimeStamp = GlobalTimer::CurrentTimeStamp();
    Save();
  }
  RegisterUnlockKeyConunter();
  return true;
}

// Without a countdown all time since 1970 has passed, which is how a new player comes by a full set of keys.
void ChestSystem::CheckUnlockKeyFulfill() {
  ChestStatus& status = chestSystemStatus;
  // The old timer has to go first; while it ran, RegisterUnlockKeyConunter would return without
  // setting one for the new start.
  if (const auto counter = std::exchange(status.unlockKeyCounter, nullptr)) counter->Dispose();

  // A damaged save may hold any start, so the time since it is counted in 64 bits.
  const int64_t elapsed = int64_t{GlobalTimer::CurrentTimeStamp()} - status.startUnlockKeyCountDownTimeStamp;
  // A clock set back gives a negative time, which counts as no intervals, and the upper bound
  // keeps the cast within int. UnlockKeyRequireTime must not be 0, as it divides here.
  const int intervals = static_cast<int>(std::clamp<int64_t>(elapsed / status.UnlockKeyRequireTime(), 0, INT_MAX));
  if (const int gained = std::min(intervals, status.MissingKeys()); gained > 0) {
    CurrencyManager::Instance().AddCurrency(CurrencyType::ChestKey, gained, "");
    Log::Info("ChestSystem fill key onResume {}", gained);
  }

  if (status.MissingKeys() > 0) {
    const int64_t start = status.startUnlockKeyCountDownTimeStamp;
    // The start moves by whole intervals and not to the present, so a part already waited still
    // counts. From start 1000 at time 9200 with 3600 seconds a key, two intervals have passed, the
    // start becomes 8200 and 1000 seconds are already served.
    status.startUnlockKeyCountDownTimeStamp =
        static_cast<int>(start + int64_t{intervals} * status.UnlockKeyRequireTime());
    RegisterUnlockKeyConunter();
  } else {
    status.startUnlockKeyCountDownTimeStamp = 0;
  }
  Save();
}

bool ChestSystem::IsCounterRunning() const {
  return chestSystemStatus.unlockKeyCounter && !chestSystemStatus.unlockKeyCounter->Finished();
}

void ChestSystem::RegisterUnlockKeyConunter() {
  ChestStatus& status = chestSystemStatus;
  // Comes before the early returns, so that the reminder is also brought up to date when the keys
  // are full or the timer is already running.
  ScheduleKeysFullNotification(status);
  if (status.MissingKeys() <= 0) return Log::Warning("RegisterUnlockKeyConunter Return due to key is max");
  if (IsCounterRunning()) return;
  // Added in 64 bits and capped below, since a start near the top of int would overflow.
  const int64_t end = int64_t{status.startUnlockKeyCountDownTimeStamp} + status.UnlockKeyRequireTime();
  status.unlockKeyCounter = GlobalTimer::RenewTimer(
      "Chest_Unlockkey", static_cast<int>(std::min<int64_t>(end, INT_MAX)),
      {this, [this](int left) { chestSystemStatus._unlockKeyLeftTime = left; }}, {this, [this] { FillUnlockKey(); }});
}

void ChestSystem::FillUnlockKey() {
  // Cleared first, so that IsCounterRunning is false and the registering below can set the next
  // timer.
  chestSystemStatus.unlockKeyCounter = nullptr;
  if (chestSystemStatus.MissingKeys() > 0) {
    Log::Info("FillUnlockKey");
    CurrencyManager::Instance().AddCurrency(CurrencyType::ChestKey, 1, "");
    chestSystemStatus.startUnlockKeyCountDownTimeStamp = GlobalTimer::CurrentTimeStamp();
    RegisterUnlockKeyConunter();
  }
  Save();
}

}  // namespace lf
