// The kinds of effect, and the events that switch an effect on and off. docs/effects.md says what each one does.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

LF_ENUM(EffectType, Atk_Constant = 0, Hp_Constant = 1, Trigger_Heal_Ratio = 2, Rich_Ratio = 3, BlockRate_Constant = 4,
        FirstStrike = 5, WeakStrike = 6, Defend = 7, Miss_Constant = 8, CritRate_Constant = 9, SideStrike = 10,
        AreaAttack = 11, OneMoreShopItem = 12, OneMoreMeditationItem = 13, Trigger_GiveMoney = 14, Atk_Ratio = 15,
        Hp_Ratio = 16, WaveAttack = 17, Recover_Ratio = 18, CritRate_Ratio = 22, Miss_Ratio = 23, Recover_Constant = 36,
        Invincible = 37, Trigger_Heal_Constant = 38, Trigger_Heal_Recovery = 39, Trigger_Attach_P1_OwnerAtk = 40,
        Trigger_HitSelf_Constant = 41, FlyingSpeedFast_Ratio = 42, FlyingSpeedSlow_Ratio = 43, Trigger_Attach = 44,
        HasPoison = 45, Trigger_KillSelf = 46, Trigger_Attach_Once_P1_Poison = 47, Poison_Constant = 48,
        Poison_Ratio = 49, ShopDiscountRatio = 50, CoinMagnetRange = 51, FlyingSpeedFrozen = 52, Vulnerable = 53,
        WeakAtk = 54, Trigger_BounceBack = 58, Trigger_Proactive_C00 = 59, SkillPowerGainRatio = 60,
        Trigger_GainSkillPower = 61, Trigger_HitSelf_Ratio = 63, Trigger_Proactive_C01 = 64,
        Trigger_ColliderTrigger_Side = 66, Trigger_ColliderTrigger = 67, Trigger_Proactive_C02 = 68);

// The events of a run. Both enumerations below have all of them, under the same numbers.
#define LF_EFFECT_EVENTS                                                                                              \
  OnOwnerBeforeGetAttack = 101, OnOwnerAfterGetAttack = 102, OnOwnerBeforeDoAttack = 103, OnOwnerAfterDoAttack = 104, \
  OnOwnerBeforeGetHit = 105, OnOwnerAfterGetHit = 106, OnOwnerKillOther = 107, OnOwnerCritAndBeforeDoAttack = 108,    \
  OnOwnerGetAttackMiss = 109, OnOwnerTriggerNearDeath = 110, OnOwnerBeforeHeal = 111, OnOwnerAfterHeal = 112,         \
  OnOwnerEnterAttackLine = 113, OnOwnerLeaveAttackLine = 114, OnOwnerAfterDoHit = 116, OnOwnerFallingEnd = 117,       \
  OnHeroUseProactiveSkill = 118, OnOwnerCritAndAfterDoHit = 119, OnOwnerBePicked = 120,                               \
  OnOwnerHpGreaterEqual20 = 1020, OnOwnerHpGreaterEqual40 = 1040, OnOwnerHpGreaterEqual60 = 1060,                     \
  OnOwnerHpGreaterEqual80 = 1080, OnOwnerHpGreaterEqual100 = 1100, OnOwnerHpLess20 = 1220, OnOwnerHpLess40 = 1240,    \
  OnOwnerHpLess60 = 1260, OnOwnerHpLess80 = 1280, OnOwnerHpLess100 = 1300,                                            \
  OnOwnerAttackTargetHpGreaterEqual100 = 1500, OnOwnerAttackTargetHpLess50 = 1650
// The extra step expands the list before LF_ENUM takes its text.
#define LF_EFFECT_CONDITIONS(...) LF_ENUM(__VA_ARGS__)

LF_EFFECT_CONDITIONS(ActiveCondition, OnEffectStart = 0, LF_EFFECT_EVENTS);
// None leaves it to the maintain time; AfterActive switches the effect off again within each activation.
LF_EFFECT_CONDITIONS(DeactiveCondition, None = 0, AfterActive = 1, LF_EFFECT_EVENTS);

#undef LF_EFFECT_CONDITIONS
#undef LF_EFFECT_EVENTS

// What an activation does to an effect that is active already.
LF_ENUM(TriggerTransType, SkipNewOne = 0, CutOldOne = 1);

}  // namespace lf
