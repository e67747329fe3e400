/*
 * Holds the table that says, for each kind of effect, which class to create, what unit its value
 * has and, for some, a limit. Of is the way in: it looks a kind up and throws when there is no
 * row. The table is built once and never changed afterwards, so callers may keep the references
 * they get. A new EffectType therefore needs a row here before anything can look it up.
 */
#include "effects/kinds/EffectKind.h"

#include <map>

#include "effects/kinds/StatEffects.h"
#include "effects/kinds/TriggerEffects.h"
#include "effects/skill/Effect_Trigger_Proactive.h"

namespace lf {
namespace {

// Turns a class into a plain function, so that a row can name what to create. Each call makes a
// new, default-constructed object.
template <class T>
std::shared_ptr<EffectBase> Make() {
  return std::make_shared<T>();
}

// For kinds that need no behaviour of their own: they are plain EffectBase objects.
constexpr auto kStat = &Make<EffectBase>;
constexpr float kWhole = 1.f;
constexpr float kPercent = 0.01f;
// For kinds where a value has no meaning, such as Trigger_KillSelf. The unit is thus optional, and
// code that reads it must allow for its absence.
constexpr std::nullopt_t kNoValue = std::nullopt;

// The map is built at the first call, not at program start, so it does not depend on the order in
// which static objects are initialised. The unit cannot be told from a kind's name:
// BlockRate_Constant is in percent while CritRate_Constant is whole, and Trigger_BounceBack has
// 0.5. If a kind is listed twice, the map keeps just one of the rows without a warning.
const std::map<EffectType, EffectKind>& EffectTypeQuery() {
  using enum EffectType;
  // One row shared by the kinds that are either there or not, hence the maximum of 1.
  constexpr EffectKind kAffliction{.create = kStat, .unit = kWhole, .maxEffectValue = 1.f};
  static const std::map<EffectType, EffectKind> kinds = {
      {Atk_Constant, {kStat, kWhole}},
      {Atk_Ratio, {kStat, kPercent}},
      {Hp_Constant, {Make<Effect_Hp_Constant>, kWhole}},
      {Hp_Ratio, {Make<Effect_Hp_Ratio>, kPercent, 10.f}},
      {CritRate_Constant, {kStat, kWhole}},
      {CritRate_Ratio, {kStat, kPercent}},
      {Miss_Constant, {kStat, kWhole, 100.f}},
      {Miss_Ratio, {kStat, kPercent}},
      {Recover_Constant, {kStat, kWhole}},
      {Recover_Ratio, {kStat, kPercent, 10.f}},
      {Poison_Constant, {kStat, kWhole}},
      {Poison_Ratio, {kStat, kPercent}},
      {Defend, {kStat, kWhole, 100.f}},
      {BlockRate_Constant, {kStat, kPercent, 10.f}},
      {Invincible, {kStat, kWhole, 1.f}},

      {FirstStrike, {kStat, kWhole}},
      {WeakStrike, {kStat, kWhole}},
      {SideStrike, {kStat, kWhole}},
      {AreaAttack, {kStat, kWhole}},
      {WaveAttack, {kStat, kWhole}},

      {Rich_Ratio, {kStat, kPercent, 10.f}},
      {CoinMagnetRange, {kStat, kPercent, 1.f}},
      {ShopDiscountRatio, {kStat, kPercent}},
      {SkillPowerGainRatio, {kStat, kPercent}},
      {OneMoreShopItem, {kStat, kWhole, 1.f}},
      {OneMoreMeditationItem, {kStat, kWhole, 1.f}},

      {FlyingSpeedFast_Ratio, {Make<Effect_FlyingSpeed>, kPercent}},
      {FlyingSpeedSlow_Ratio, {Make<Effect_FlyingSpeed>, kWhole}},
      {FlyingSpeedFrozen, {kStat, kWhole}},
      {HasPoison, kAffliction},
      {Vulnerable, kAffliction},
      {WeakAtk, kAffliction},

      {Trigger_Heal_Constant, {Make<Effect_Trigger_Heal_Constant>, kWhole}},
      {Trigger_Heal_Ratio, {Make<Effect_Trigger_Heal_Ratio>, kPercent}},
      {Trigger_Heal_Recovery, {Make<Effect_Trigger_Heal_Recovery>, kPercent}},
      {Trigger_HitSelf_Constant, {Make<Effect_Trigger_HitSelf_Constant>, kWhole}},
      {Trigger_HitSelf_Ratio, {Make<Effect_Trigger_HitSelf_Ratio>, kPercent}},
      {Trigger_KillSelf, {Make<Effect_Trigger_KillSelf>, kNoValue}},
      {Trigger_BounceBack, {Make<Effect_Trigger_BounceBack>, 0.5f}},
      {Trigger_GiveMoney, {Make<Effect_Trigger_GiveMoney>, kWhole}},
      {Trigger_GainSkillPower, {Make<Effect_Trigger_GainSkillPower>, kPercent}},
      {Trigger_Attach, {Make<Effect_Trigger_Attach>, kWhole}},
      {Trigger_Attach_P1_OwnerAtk, {Make<Effect_Trigger_Attach_P1_OwnerAtk>, kPercent}},
      {Trigger_Attach_Once_P1_Poison, {Make<Effect_Trigger_Attach_Once_P1_Poison>, kWhole}},
      {Trigger_ColliderTrigger, {Make<Effect_Trigger_ColliderTrigger>, kNoValue}},
      {Trigger_ColliderTrigger_Side, {Make<Effect_Trigger_ColliderTrigger_Side>, kNoValue}},
      {Trigger_Proactive_C00, {Make<Effect_Trigger_Proactive>, kPercent}},
      {Trigger_Proactive_C01, {Make<Effect_Trigger_Proactive>, kPercent}},
      {Trigger_Proactive_C02, {Make<Effect_Trigger_Proactive>, kPercent}},
  };
  return kinds;
}

}  // namespace

const EffectKind& EffectKind::Of(EffectType type) {
  const auto found = EffectTypeQuery().find(type);
  if (found == EffectTypeQuery().end()) Throw("[Effect] There is no kind of effect {}", type);
  return found->second;
}

std::string EffectKind::ClassName(EffectType type) {
  // Builds the name from the enumerator, so Hp_Ratio gives Effect_Hp_Ratio; ShopDiscountRatio is
  // the exception, as its class name has one more underscore. The table is not consulted:
  // Atk_Constant gives Effect_Atk_Constant, although its row creates an EffectBase.
  return type == EffectType::ShopDiscountRatio ? "Effect_ShopDiscount_Ratio" : "Effect_" + EnumName(type);
}

}  // namespace lf
