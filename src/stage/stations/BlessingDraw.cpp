/*
 * Draws the blessings that a station may offer, and applies those that were chosen. A draw takes
 * the group's entries at the hero's level, drops the unsuitable ones and picks at random from the
 * rest. Drawing changes nothing on the hero; only TakeBlessings does that.
 */
#include "stage/stations/BlessingDraw.h"

#include <algorithm>

#include "app/AssetManager.h"
#include "data/FormulaParameterData.h"
#include "effects/EffectManager.h"
#include "foundation/helpers/RandomHelpers.h"
#include "progression/characters/PlayerParametersManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "stage/stations/MeditationController.h"

namespace lf {
namespace {

constexpr int kUsualCount = 2;

int BlessingLevel() {
  const auto formula = AssetManager::GetAsset<FormulaParameterData>(AssetManager::Address::FormulaParameterData);
  return formula->GetMeditationItemLevelFormula(PlayerParametersManager::Instance().GetMeditationPoint());
}

// One effect below its limit is enough, so a blessing with one full and one open effect stays in
// the draw. A blessing without effects is dropped.
bool HasRoomFor(Hero& hero, const MeditationItemDataUsage& blessing) {
  return std::ranges::any_of(blessing.GetLevelData().effects, [&](const EffectInfo& effect) {
    return !EffectManager::Instance().GetEffectListByType(hero, effect.type).IsSumOutOfLimit();
  });
}

}  // namespace

Blessings DrawBlessings(const MeditationItemDataGroup& group, std::optional<int> count,
                        const std::vector<std::string>& excludedIds) {
  Hero& hero = *GamePlayController::Instance().hero;
  const int additional = TruncateToInt(EffectManager::Instance().GetEffectSum(hero, EffectType::OneMoreMeditationItem));
  // A given count replaces the whole sum. With an effect sum of 1 the default is 2 + 1 = 3, but a
  // count of 2 stays 2.
  const int wanted = count.value_or(kUsualCount + additional);
  if (wanted <= 0) Log::Error("篩到沒東西了！！");

  std::vector<std::pair<Blessings::value_type, int>> candidates;
  for (const auto& blessing : group.GetDataUsage(BlessingLevel())) {
    if (HasRoomFor(hero, *blessing) && std::ranges::count(excludedIds, blessing->GetID()) == 0) {
      // Equal weights give each candidate the same chance.
      candidates.emplace_back(blessing, 1);
    }
  }
  return QVRandomExtensions::RandomItemByWeight(candidates, wanted);
}

// The pointers must not be null, and all effects of one call share the tag.
void TakeBlessings(const Blessings& blessings, const std::string& tag) {
  for (const auto& blessing : blessings) {
    EffectManager::Instance().AddRequestedEffects(*GamePlayController::Instance().hero,
                                                  blessing->GetLevelData().effects, {tag});
    MeditationController::Instance().ownedMeditationItem.push_back(blessing);
  }
}

}  // namespace lf
