/*
 * Works out which trophies are won by walking the design table and loading each trophy's record
 * from the save. GetAllTrophyRecord feeds the counts and the notify check, so they reflect a
 * change as soon as it is saved. ActiveTrophy and ClearNotifyRecord are the two methods that
 * write.
 */
#include "progression/trophies/TrophyManager.h"

#include <algorithm>

#include "persistence/PrefsMapper.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/kit/UI_Notify.h"

namespace lf {
namespace {
const RegisterTypes<TrophyManager> registered;
}

std::vector<TropyRecord> TrophyManager::GetAllTrophyRecord() const {
  std::vector<TropyRecord> records;
  for (const TrophyData& trophy : TrophySetting::Instance().GetData()) records.push_back(trophy.GetRecord());
  return records;
}

// Reads the save only for trophies of the group. A group without trophies gives an empty list.
std::vector<TropyRecord> TrophyManager::GetTrophyRecord(TrophyGroupType groupType) const {
  std::vector<TropyRecord> records;
  for (const TrophyData& trophy : TrophySetting::Instance().GetData()) {
    if (trophy.groupType == groupType) records.push_back(trophy.GetRecord());
  }
  return records;
}

std::vector<EffectInfo> TrophyManager::GetEffectByTrophyRecord(const std::vector<TropyRecord>& records) const {
  std::vector<EffectInfo> effects;
  for (const TropyRecord& record : records) {
    const TrophyData* trophy = TrophySetting::Instance().GetDataById(record.id);
    // Records whose id is no longer in the design are skipped. Effects are appended in record
    // order and not merged, so a record passed twice adds its effects twice.
    if (trophy && record.isActive) effects.insert(effects.end(), trophy->effects.begin(), trophy->effects.end());
  }
  return effects;
}

std::pair<int, int> TrophyManager::GetActiveAmount() const {
  const std::vector<TropyRecord> records = GetAllTrophyRecord();
  const auto won = std::count_if(records.begin(), records.end(), [](const auto& record) { return record.isActive; });
  return {static_cast<int>(won), static_cast<int>(records.size())};
}

bool TrophyManager::IsAnyNotify() const {
  const std::vector<TropyRecord> records = GetAllTrophyRecord();
  return std::any_of(records.begin(), records.end(), [](const auto& record) { return record.isNotify; });
}

void TrophyManager::ActiveTrophy(const TrophyData* trophy) {
  // A trophy that is already won is not saved again, which would mark it as new once more.
  if (trophy && !trophy->GetRecord().isActive) {
    Log::Info("Active Trophy : {}", trophy->id);
    PrefsMapper::Save(TropyRecord{.id = trophy->id, .isActive = true, .isNotify = true});
    UI_Notify::Refresh();
  }
  // Runs for a null or already won trophy too. It comes after the save so that the count includes
  // a trophy won just now.
  AnalyticsManager::Instance().LogUserProperties(AnalysicDefine::Property::Tropy,
                                                 std::to_string(GetActiveAmount().first));
}

void TrophyManager::ClearNotifyRecord(const TrophyData& trophy) {
  // Starts from the loaded record so that isActive is kept when the whole record is written back.
  TropyRecord record = trophy.GetRecord();
  record.isNotify = false;
  PrefsMapper::Save(record);
}

}  // namespace lf
