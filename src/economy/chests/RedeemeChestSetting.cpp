/*
 * Moves one place along a list of chest ids at each call, loading the place before the step and
 * saving it after.
 */
#include "economy/chests/RedeemeChestSetting.h"

#include "engine/core/Log.h"
#include "persistence/PrefsMapper.h"

namespace lf {
namespace {
const RegisterTypes<RedeemeChestSetting> registered;
}

void RedeemeChestSetting::Describe(Type<RedeemeChestSetting>& t) {
  t.Field("chestIdList", &RedeemeChestSetting::chestIdList)
      .Stored("currentListIndex", &RedeemeChestSetting::currentListIndex);
}

std::string RedeemeChestSetting::GetNextRedeemeChestId() {
  if (chestIdList.empty()) return {};
  PrefsMapper::Load(*this);
  // With three ids, index 2 steps to 3 and wraps to 0. A stored index that is negative or beyond a
  // shortened list also ends at 0.
  if (++currentListIndex >= std::ssize(chestIdList) || currentListIndex < 0) currentListIndex = 0;
  PrefsMapper::Save(*this);
  Log::Info("Get Redeeme Next Id = {}", chestIdList[currentListIndex]);
  return chestIdList[currentListIndex];
}

}  // namespace lf
