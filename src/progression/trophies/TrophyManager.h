// Awards trophies and says which the player has. It keeps nothing itself: each answer comes from the save.
#pragma once

#include <utility>

#include "foundation/SceneSingleton.h"
#include "progression/trophies/TrophyData.h"

namespace lf {

class TrophyManager : public SceneSingleton<TrophyManager> {
 public:
  using TrophyData = lf::TrophyData;
  using TrophyGroup = lf::TrophyGroup;
  using TrophyGroupType = lf::TrophyGroupType;
  using TropyRecord = lf::TropyRecord;

  void Init() {}

  // In the order of the trophy table.
  std::vector<TropyRecord> GetAllTrophyRecord() const;
  std::vector<TropyRecord> GetTrophyRecord(TrophyGroupType groupType) const;
  // The effects of those that are active.
  std::vector<EffectInfo> GetEffectByTrophyRecord(const std::vector<TropyRecord>& records) const;
  // How many are won, and how many there are.
  std::pair<int, int> GetActiveAmount() const;
  bool IsAnyNotify() const;

  void ActiveTrophy(const TrophyData* trophy);
  void ClearNotifyRecord(const TrophyData& trophy);
};

}  // namespace lf
