// TODO: give these their bodies once stage objects and characters are there.
#include "run/hero/Hero.h"

#include "run/hero/HeroView.h"

namespace lf {
// A non-inline member function may have one definition in a program. A body here therefore cannot
// be linked together with one of the same signature in HeroStats.cpp, HeroSteering.cpp or
// HeroView.cpp; whoever adds a method there has to take its line out here.
void Hero::Init(const std::string&) {}
void Hero::SetCharacterDataByID(const std::string&) {}
void Hero::OnGamePlayUpdate(float) {}
bool Hero::IsInStationView() { return {}; }
// Empty braces on an enum give the enumerator whose value is 0, so the order in ControlSensitivity
// decides what comes back.
Hero::ControlSensitivity Hero::GetControlSensitivity() { return {}; }
Vec3 Hero::GetAutoTargetPos() { return {}; }
float Hero::MoveSensitivity() { return {}; }
void Hero::Sprint(int) {}
void Hero::SetViewEnable(bool) {}
void Hero::SetHPBarAvailable(bool, bool) {}
void Hero::SetMaterialBlackColor(Color) {}
void Hero::SetMaterialTintColor(Color) {}
void Hero::SwitchGhostTrail(bool) {}
void Hero::SwitchGhostTrailDelay(bool, float) {}
void Hero::SwitchTrailObject(bool) {}
void Hero::SetAnimatorSpeed(float) {}
void Hero::ResetAnimationToIdle() {}
void Hero::PlayFlyDownTransitionOut() {}
void Hero::PlayFlyUpTransitionIn() {}
void Hero::PlayFlyUpAnimation() {}
void Hero::PlayFlyDownAnimation() {}
void Hero::EndFallJump() {}
void Hero::TriggerAttackAnimation() {}
void Hero::PlayGetCoinViewEffect(Vec3) {}
void Hero::PlayInvinvibleFlashAnimation(float) {}
void Hero::PlayHealFlashAnimation() {}
// Without a co_await in its body this is a plain function, not a coroutine: it returns a
// default-made Routine at once and nothing is suspended.
Routine Hero::CoinFlashAnimation() { return {}; }
Routine Hero::FadeAnimation(float, float, float) { return {}; }
// Empty braces on a number give 0. Whoever divides by the maximum HP has to check for 0 first, as
// a float division by it ends in infinity or NaN.
float Hero::GetHp() const { return {}; }
int Hero::GetAtk() const { return {}; }
int Hero::GetRecover() const { return {}; }
float Hero::GetDamage() const { return {}; }
float Hero::GetMissRate() const { return {}; }
float Hero::GetBlockRate() const { return {}; }
float Hero::GetDefend() const { return {}; }
float Hero::GetVulnerable() const { return {}; }
float Hero::GetWeakAtk() const { return {}; }
float Hero::GetCritRate() const { return {}; }
float Hero::GetPoisonDamage() const { return {}; }
float Hero::GetShopDiscountRatio() const { return {}; }
float Hero::GetCoinMagnetRange() const { return {}; }
// Empty braces on a bool give false, so the hero counts as vulnerable.
bool Hero::IsInvincible() const { return {}; }
float Hero::E_firstStrike() const { return {}; }
float Hero::E_weakStrike() const { return {}; }
float Hero::E_sideStrikeDamage() const { return {}; }
float Hero::E_areaAttackDamage() const { return {}; }
float Hero::E_waveAttackDamage() const { return {}; }
void Hero::Heal(float, Vec3) {}
void Hero::HealToFull(Vec3) {}
void Hero::OnHpChange() {}
void Hero::SetNearDeath() {}
void Hero::ResetAccumulatedDamage(float) {}
void Hero::OnTriggerStay(Collider&) {}
void Hero::AttackStageObject(StageObject&, bool) {}
GetHitResult Hero::AttackTarget(float, IHitable*, DamageTypeFlag) { return {}; }
GetHitResult Hero::GetAttack(float, IAttackable*, DamageTypeFlag) { return {}; }
GetHitResult Hero::GetHit(float, DamageTypeFlag) { return {}; }
void Hero::OnHitReaction(float) {}
void Hero::OnDied() {}
void Hero::DestoryEffectableObject() {}
// The braces make a null pointer, which a caller has to test before using it as a parent.
SceneObject* Hero::GetEffectViewParent(const std::string&) { return {}; }
// Both members are set by hand because the multiplier's neutral value is 1, not 0. The result
// equals what the constructor in HeroStats.cpp gives for a rate of 0.
Hero::CritInfo::CritInfo(float) : critChanceRate(0.f), damageRatio(1) {}
void HeroView::SwitchHideOnSpecialStageObjsActive(bool) {}
}  // namespace lf
