/*
 * Turns lists of effects into one row for each stat. GetEffectInfoByDisplayMethod gathers the
 * effects of the chosen sources, CalcCharacterInfoValue sums them into a constant and a ratio for
 * each stat, and SumFormula makes these into the single number by which rows are compared. The
 * functions that preview a change calculate two sets of rows and pair them by index. This works
 * because each set is built from kStats, in its order.
 */
#include "screens/run_and_progress/characters/CharacterInfoViewManager.h"

#include <algorithm>
#include <cmath>

#include "effects/EffectCalculator.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "progression/characters/CharacterManager.h"
#include "progression/characters/PlayerParametersManager.h"
#include "progression/characters/TalentManager.h"
#include "progression/trophies/TrophyManager.h"
#include "run/hero/Hero.h"
#include "screens/run_and_progress/stones/StoneScreens.h"
#include "stage/stations/OwnedItems.h"

namespace lf {
namespace {

const RegisterTypes<CharacterInfoViewManager> registered;

using Effects = CharacterInfoViewManager::Effects;
using Rows = CharacterInfoViewManager::Rows;
using Source = CharacterInfoValueDisplayMethod;

// A stat's value comes from two kinds of effect: a constant amount, and a ratio that is added on
// top of it. The title also serves to recognise the health row.
struct Stat {
  const char* title;
  const char* iconKey;
  EffectType constant;
  EffectType ratio;
};

// The order here is the order of the rows. Each iconKey must occur exactly once in the manager's
// icons, or IconOf throws.
constexpr Stat kStats[] = {
    {"Common_ATK", "ATK", EffectType::Atk_Constant, EffectType::Atk_Ratio},
    {"Common_HP", "HP", EffectType::Hp_Constant, EffectType::Hp_Ratio},
    {"Common_Crit", "Crit", EffectType::CritRate_Constant, EffectType::CritRate_Ratio},
    {"Common_Recover", "Recover", EffectType::Recover_Constant, EffectType::Recover_Ratio},
};

// The index of the health entry in kStats. It has to change with that entry's place, or SumFormula
// would use the health rule for another stat.
constexpr std::size_t kHealthRow = 1;

void Append(Effects& effects, const Effects& more) { effects.insert(effects.end(), more.begin(), more.end()); }

// Takes the list by value, so that dropping the empty slots leaves the caller's list alone. They
// must go first, as both loops dereference each stone.
void AppendStones(Effects& effects, StoneList stones) {
  std::erase(stones, nullptr);
  for (const auto& stone : stones) Append(effects, stone->GetCurrentLevelEffects());
  for (const auto& stone : stones) Append(effects, stone->GetCurrentRankEffects());
}

void AppendItems(Effects& effects, const std::vector<OwnedItem>& items) {
  for (const OwnedItem& item : items) Append(effects, item.effects);
}

// Only effects that always hold count: those with a condition or a time have another key.
float PlainSum(const EffectCalculator::ByKingdom<EffectList>& lists, EffectType kind) {
  // The key is built from the type alone, with the other fields at their defaults, so only a list
  // filed under that same key matches.
  const EffectInfo key = EffectInfo{.type = kind}.GetTypeKingdom();
  for (const auto& [kingdom, list] : lists) {
    if (kingdom == key) return list.GetSum();
  }
  // A stat without such effects counts as 0: as a constant it adds nothing, and as a ratio it
  // leaves the constant unchanged.
  return 0.f;
}

}  // namespace

void CharacterInfoViewManager::IconPair::Describe(Type<IconPair>& t) {
  t.Field("key", &IconPair::key).Field("icon", &IconPair::icon);
}

void CharacterInfoViewManager::Describe(Type<CharacterInfoViewManager>& t) {
  t.Field("icons", &CharacterInfoViewManager::icons);
}

Effects CharacterInfoViewManager::GetEffectInfoByDisplayMethod(Source method) {
  // The sources are bits that can be combined: CharBase | Talent is 3, which contains 1 and 2 but
  // not Shop, 16.
  const auto wants = [method](Source source) { return (method & source) != Source::None; };
  const PlayerParametersManager& player = PlayerParametersManager::Instance();
  const CharacterRecordData record = player.GetCharacterRecord();

  Effects effects;
  if (wants(Source::CharBase)) {
    Append(effects, CharacterManager::Instance().GetCharacterBaseEffectsByCharacterRecord(record));
  }
  if (wants(Source::StoneInstalled)) AppendStones(effects, player.GetStones());
  if (wants(Source::StonePreview)) {
    // Adds nothing when no stone is previewed. Only the level effects count here, while installed
    // stones bring their rank effects too.
    if (const auto stone = StoneScreens::PreviewedStone()) Append(effects, stone->GetCurrentLevelEffects());
  }
  if (wants(Source::Talent)) {
    Append(effects, TalentManager::Instance().GetCharacterTalentEffectsByCharacterRecord(record));
  }
  if (wants(Source::Meditation)) AppendItems(effects, OwnedItems::Blessings());
  if (wants(Source::Shop)) AppendItems(effects, OwnedItems::ShopItems());
  if (wants(Source::Trophy)) {
    Append(effects, TrophyManager::Instance().GetEffectByTrophyRecord(player.GetTropyRecord()));
  }
  return effects;
}

Rows CharacterInfoViewManager::FreshInfoValueWithMethod(Source method) const {
  return CalcCharacterInfoValue({GetEffectInfoByDisplayMethod(method)});
}

Rows CharacterInfoViewManager::GetInfoValueDataWithMethodAndAdditve(Source method,
                                                                    const Effects& addtiveEffects) const {
  return GetInfoValueDataWithAdditveEffects(GetEffectInfoByDisplayMethod(method), addtiveEffects);
}

Rows CharacterInfoViewManager::GetInfoValueDataWithAdditveEffects(const Effects& basicEffects,
                                                                  const Effects& addtiveEffects) const {
  const Rows before = CalcCharacterInfoValue({basicEffects});
  // Both lists are summed together, so an added ratio also acts on the basic constant, and an
  // added constant is raised by the basic ratio.
  Rows rows = CalcCharacterInfoValue({basicEffects, addtiveEffects});
  for (size_t i = 0; i < rows.size(); ++i) {
    // While the character is locked, the values in `before` are -1, and so the origin values
    // become -1 as well.
    rows[i].originValueConst = before[i].valueConst;
    rows[i].originValueRatio = before[i].valueRatio;
    // The rounded sums are compared: a constant of 120 with a ratio of 0.15 gives 138, and 20 more
    // gives 161, a highlight. A rise that rounding swallows is not marked, and neither is a fall.
    if (SumFormula(before[i]) < SumFormula(rows[i])) rows[i].displayType = InfoValueViewDisplayType::Highlight;
  }
  return rows;
}

Rows CharacterInfoViewManager::GetInfoValueDataWithMethodAndCompare(Source method,
                                                                    const Effects& compareEffects) const {
  return GetInfoValueDataWithCompareEffects(GetEffectInfoByDisplayMethod(method), compareEffects);
}

Rows CharacterInfoViewManager::GetInfoValueDataWithCompareEffects(const Effects& basicEffects,
                                                                  const Effects& compareEffects) const {
  const Rows basic = CalcCharacterInfoValue({basicEffects});
  Rows rows = CalcCharacterInfoValue({compareEffects});
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows of 120 against a basic 138 give -18 and turn dark. Equal sums leave the row normal. The
    // origin values remain those of compareEffects, since the basic rows serve only for this
    // difference.
    const float gain = SumFormula(rows[i]) - SumFormula(basic[i]);
    if (gain > 0.f) rows[i].displayType = InfoValueViewDisplayType::Highlight;
    if (gain < 0.f) rows[i].displayType = InfoValueViewDisplayType::Dark;
  }
  return rows;
}

float CharacterInfoViewManager::SumFormula(const InfoValueViewData& row, bool isCalcOrigin) {
  // The same formula serves both pairs of values, so a caller can print the difference between the
  // new sum and the origin's.
  const float constant = isCalcOrigin ? row.originValueConst : row.valueConst;
  const float ratio = isCalcOrigin ? row.originValueRatio : row.valueRatio;
  // Health is shown as the run makes it whole, not to the nearest.
  if (row.title == kStats[kHealthRow].title) return Hero::HealthOf(constant, ratio);
  // The ratio is a share on top, hence the 1. In the default rounding mode, 3 with a ratio of 0.5
  // gives 4.5 and becomes 4, while 5 gives 7.5 and becomes 8.
  return std::nearbyint(constant * (ratio + 1.f));
}

Rows CharacterInfoViewManager::CalcCharacterInfoValue(const std::vector<Effects>& effectLists) const {
  const auto lists = EffectCalculator::GetEffectTypeKingdomValues_EffectList(effectLists);
  const bool isSecret = !CharacterManager::Instance().IsCurrentCharacterUnlock();
  Rows rows;
  for (const Stat& stat : kStats) {
    const float constant = PlainSum(lists, stat.constant);
    const float ratio = PlainSum(lists, stat.ratio);
    // The sums go in twice, as the value and as its origin, so a row without a preview shows no
    // difference. For a locked character only the first pair is replaced by -1.
    rows.push_back(
        {stat.title, IconOf(stat.iconKey), isSecret ? -1.f : constant, isSecret ? -1.f : ratio, constant, ratio});
  }
  return rows;
}

const std::shared_ptr<Sprite>& CharacterInfoViewManager::IconOf(std::string_view key) const {
  // A missing key and a duplicate both throw, so the search below always finds its entry. The
  // returned reference points into `icons` and holds only while that list is unchanged.
  if (std::ranges::count(icons, key, &IconPair::key) != 1) Throw("The stat \"{}\" needs exactly one icon", key);
  return std::ranges::find(icons, key, &IconPair::key)->icon;
}

}  // namespace lf
