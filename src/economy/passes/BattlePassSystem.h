// The battle pass: a thirty-day season of prize steps, reached by gathering store tokens. Each step has a prize for
// everyone and an extra one for holders of the special pass.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/prizes/Prize.h"
#include "engine/assets/Asset.h"
#include "engine/core/DateTime.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class BattlePassSetting : public Asset {
 public:
  struct BattlePassPrize {
    MixedPrize defaultPrizes;
    MixedPrize extraPrizes;

    static void Describe(Type<BattlePassPrize>& t);
  };

  std::vector<BattlePassPrize> prizes;
  int everyPrize = 100;  // tokens a step
  int startIndex = 0;    // the first step that the window lists

  static void Describe(Type<BattlePassSetting>& t);

  int MaxPrize() const { return static_cast<int>(prizes.size()); }
  const BattlePassPrize& GetPrizes(int index) const { return prizes.at(index); }
};

// One of a step's two prizes. Only whether it was taken is stored.
struct BattlePassStatus {
  std::string Id;
  bool IsRewared = false;
  bool IsExtra = false;
  int step = 0;
  MixedPrize prize;

  static void Describe(Type<BattlePassStatus>& t);

  bool IsPrizeAvailable() const;
  // False when it is not available. Currencies fly from `spawnPos`, a point of the screen.
  bool GetReward(Vec3 spawnPos);
  void Save() const;
};

// The season that the last new one replaced, as it was then, and the day on which it was replaced. A clock that ran
// ahead may end a season that has days left; once the clock has come right, it comes back.
struct BattlePassEndedSeason {
  DateTime endedOn;  // the minimum date while none is kept
  DateTime endDate;
  bool specialPass = false;
  int tokens = 0;
  std::vector<std::string> taken;  // the ids of the steps that were taken

  static void Describe(Type<BattlePassEndedSeason>& t);
};

class BattlePassSystem : public SceneSingleton<BattlePassSystem> {
 public:
  using BattlePassStatus = lf::BattlePassStatus;

  static constexpr int battlePassCycleDays = 30;

  DateTime endDate;  // the season's last day
  bool specialPass = false;

  static void Describe(Type<BattlePassSystem>& t);
  void Init();
  static const BattlePassSetting& GetSetting();

  // The steps reached, and the share of the way to the next.
  float CurrentIndex() const;
  bool IsSpecialPassAvailable() const { return specialPass; }
  // Empty on the season's last day.
  std::string GetLeftTime() const;
  bool IsAnyReward() const;
  // Null for a step that does not exist.
  BattlePassStatus* GetStatusByIndex(int index, bool isExtra);

  // Until the season ends.
  void EnableSpecialPass();
  // Only a start asks, so no season ends under the player's hands, and only on a date that was read.
  void CheckRequireReset();
  void ResetProgress();

 private:
  void KeepSeasonWithoutItsEnd();
  void KeepEndingSeason();
  // Brings back the season kept at the last reset when the clock now shows that that reset came from a clock ahead.
  void BringBackSeasonEndedAhead();
  void LoadStatus(int step, bool isExtra, const MixedPrize& prize);

  bool isInit = false;
  std::vector<BattlePassStatus> battlePrizeStatus;
};

}  // namespace lf
