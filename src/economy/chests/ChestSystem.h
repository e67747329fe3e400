// The player's chests and the keys that open them. Chests from runs wait in a stack until keys are spent on them;
// chests that are given as prizes open at once. Opening grants the prizes, and RewardViewManager then shows them:
//
//   const auto result = ChestSystem::Instance().OpenChestDirectly("Stone_S", "HeroRoad");
//   RewardViewManager::Instance().ShowGetRewardPage({}, {*result});
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/chests/ChestSetting.h"
#include "foundation/SceneSingleton.h"
#include "foundation/time/GlobalTimer.h"

namespace lf {

struct ChestResult {
  std::string chestSettingId;
  std::vector<PrizeResult> prizes;
};

// The stored record of the stack and the key countdown.
struct ChestStatus {
  static constexpr int MaxUnlockStackCount = 4;

  int startUnlockKeyCountDownTimeStamp = 0;         // 0: no countdown
  std::vector<std::string> currentStackingChestId;  // a kind for each slot, empty for a free one
  // The rest is not stored.
  std::vector<std::string> alreadyOpenedChestId;
  int _unlockKeyLeftTime = 0;
  std::shared_ptr<GlobalTimer::Counter> unlockKeyCounter;

  static void Describe(Type<ChestStatus>& t);

  int MaxAvaliableUnlockKeyCount() const;
  int CurrentAvaliableUnlockKeyCount() const;
  int MissingKeys() const { return MaxAvaliableUnlockKeyCount() - CurrentAvaliableUnlockKeyCount(); }
  int UnlockKeyRequireTime() const { return ChestSetting::Instance().UnlockKeyRequireTime; }
  bool IsUnlockKeyCountDown() const { return startUnlockKeyCountDownTimeStamp > 0; }
  // Seconds until the next key.
  int UnlockKeyLeftTime() const { return MissingKeys() > 0 ? _unlockKeyLeftTime : 0; }

  // The last slot comes with the special pass, and outlasts it until its chest is opened.
  bool CheckRequireExtraStack() const;
  int currentStackSize() const { return CheckRequireExtraStack() ? MaxUnlockStackCount : MaxUnlockStackCount - 1; }
  bool IsChestStackAvaliable() const;
};

class ChestSystem : public SceneSingleton<ChestSystem> {
 public:
  using ChestResult = lf::ChestResult;
  using ChestStatus = lf::ChestStatus;

  struct Chest {
    std::string Id;  // of this one chest
    std::string settingId;

    Chest(std::string id, std::string settingId) : Id(std::move(id)), settingId(std::move(settingId)) {}
    virtual ~Chest() = default;

    const ChestSetting::ChestSettingDetail& rareDetail() const {
      return GetChestSetting().GetChestSettingDetailById(settingId);
    }
    // Rolls the prizes and grants them.
    virtual std::optional<ChestResult> Open() const;
  };

  // A chest that is only looked at.
  struct PreviewChest : Chest {
    using Chest::Chest;
    std::optional<ChestResult> Open() const override { return std::nullopt; }
  };

  static constexpr int ChestUnlockKeyPushId = 123124512;

  ChestStatus chestSystemStatus;

  void Init();

  static ChestSetting& GetChestSetting() { return ChestSetting::Instance(); }
  static PreviewChest GetPreviewChest(const std::string& settingId) { return {"", settingId}; }
  static std::string GenerateChestInstanceId(const std::string& prefix);

  bool CanGetNewChest() const { return chestSystemStatus.IsChestStackAvaliable(); }
  // Into the first free slot. An unknown kind, or a full stack, changes nothing.
  void GetNewChestById(const std::string& settingId);
  bool AnyChestAvaliableToUnlock() const;
  // A chest is new until the list has shown it arriving. Not stored.
  bool IsStackNewChest(int stackIndex) const {
    return stackNewStatus.contains(stackIndex) && stackNewStatus.at(stackIndex);
  }
  void SetIsViewed(int stackIndex) { stackNewStatus[stackIndex] = false; }

  // Nothing when there are too few keys. The caller vouches that the slot holds this chest.
  std::optional<ChestResult> OpenChestByUnlockKey(const std::string& settingId, const std::string& chestId,
                                                  int stackIndex);
  std::optional<ChestResult> OpenChestDirectly(const std::string& settingId, const std::string& chestId);

  // False when there are too few.
  bool ConsumeKey(int amount);
  // Adds the keys that have come back since the countdown began, and starts it anew. Call it when the cap rises.
  void CheckUnlockKeyFulfill();

 private:
  void CheckStackSize();
  void CheckChest();
  void CheckKeyChange();
  void RecordOpening(const Chest& chest);
  bool IsCounterRunning() const;
  void RegisterUnlockKeyConunter();
  void FillUnlockKey();
  void Save() const;

  bool isInit = false;
  int currentKeyCount = -1;
  std::map<int, bool> stackNewStatus;
};

}  // namespace lf
