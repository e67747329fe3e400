// The generator's levels: content/design/GeneratorSetting.json.
#pragma once

#include <vector>

#include "economy/currency/CurrencyUsageData.h"
#include "engine/assets/Asset.h"

namespace lf {

class ContentNode;

class GeneratorSetting : public Asset {
 public:
  using Amounts = std::vector<CurrencyUsageData>;

  struct RewardData {
    Amounts currency;         // what a full cycle makes
    Amounts upgrade;          // the price of the next level
    int MaxDuration = 86400;  // seconds of a full cycle

    static void Describe(Type<RewardData>& t);
  };

  std::vector<RewardData> rewardDatas;  // from level 0
  float adRatio = 1.5f;

  static void Describe(Type<GeneratorSetting>& t);
  void OnRead(const ContentNode& node) const;
  static const GeneratorSetting& Instance();

  int MaxLevel() const { return static_cast<int>(rewardDatas.size()) - 1; }
  // A level outside the table gives the nearest one's.
  int MaxDuration(int level) const { return Row(level).MaxDuration; }
  const Amounts& GetPrizeByLevel(int level) const { return Row(level).currency; }
  const Amounts& GetUpgradeDateByLevel(int level) const { return Row(level).upgrade; }

 private:
  const RewardData& Row(int level) const;
};

}  // namespace lf
