// A monster's strength, its wounds and its looks. The swoop is in MonsterSwoop.cpp.
#include "run/objects/MonsterBase.h"

#include "app/audio/AudioController.h"
#include "data/GlobalGameSetting.h"
#include "effects/EffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "run/camera/ShaderPropertyIDManager.h"
#include "run/hero/Hero.h"
#include "run/movement/MotionBehaviours.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/Monster.h"
#include "run/visuals/FloatingTextPoolManager.h"
#include "run/visuals/ParticleManager.h"
#include "run/visuals/SpriteHPBar.h"
#include "screens/run_and_progress/hud/HeroGauges.h"

namespace lf {
namespace {

const RegisterTypes<Monster> registered;

constexpr float kLongestBar = 5.f;
// Half the height of the bar over a monster, in world units, as its sprites are drawn.
constexpr float kHpBarHalfHeight = 0.08f;
// Half the length of the bar's sprites, in the bar's own units.
constexpr float kHpBarHalfLength = 2.f;
// The share of the screen's width that a bar keeps from its sides.
constexpr float kHpBarSideMargin = 0.03f;
constexpr DamageTypeFlag kAnyCritical = DamageTypeFlag::Critical | DamageTypeFlag::CritCritical;

// The material's _DebuffState for an effect that shows on the body.
std::optional<float> DebuffStateOf(EffectType type) {
  if (type == EffectType::HasPoison) return 1.f;
  if (type == EffectType::FlyingSpeedSlow_Ratio) return 2.f;
  return std::nullopt;
}

// The material's _SickValue: 1 when the next ram kills, 0.5 when badly hurt.
float SickValue(float hp, float hpRatio, float heroDamage) {
  // Comes first, so that an unhurt monster looks healthy even if one ram would kill it. With a
  // hero damage of 10 and a full health of 50, 30 left gives 0, 25 gives 0.5 and 10 gives 1.
  if (hpRatio == 1.f) return 0.f;
  if (hp <= heroDamage) return 1.f;
  return hpRatio <= 0.5f || hp <= 2.f * heroDamage ? 0.5f : 0.f;
}

}  // namespace

void MonsterBase::Describe(Type<MonsterBase>& t) {
  t.Base<StageObject>()
      .Field("atkValueScale", &MonsterBase::atkValueScale)
      .Field("hpValueScale", &MonsterBase::hpValueScale)
      .Field("spriteHPBar", &MonsterBase::spriteHPBar)
      .Field("isShowOnlyGetHurt", &MonsterBase::isShowOnlyGetHurt)
      .Field("attackTargetingMethod", &MonsterBase::attackTargetingMethod)
      .Field("attackDuration", &MonsterBase::attackDuration)
      .Field("attackBackOffset", &MonsterBase::attackBackOffset)
      .Field("attackCollSizeScale", &MonsterBase::attackCollSizeScale)
      .Field("isEmitLinWarn", &MonsterBase::isEmitLinWarn)
      .Field("sfxPlayBigSpinUp", &MonsterBase::sfxPlayBigSpinUp)
      .Field("isRandomXAfterAttack", &MonsterBase::isRandomXAfterAttack);
}

void MonsterBase::OnCreated() {
  // A monster may carry several movements. All are kept, because SetStageObjectMovementEnable has
  // to switch them together.
  const std::vector<StageObjectMovement*> movements = Object().GetComponents<StageObjectMovement>();
  stageObjectMovements.assign(movements.begin(), movements.end());
  _rotateByMovementComponent = GetComponent<RotateByMovement>();
}

// Strength is not stored in fields but handed over as constant effects, which GetAtk sums again
// with any others. Both values are rounded up: a rank attack of 10 at a scale of 1.25 becomes 13.
void MonsterBase::SetLevel(int newLevel) {
  level = newLevel;
  const auto rank = ChapterManager::Instance().currentChapter->GetStageObjectRankInfo();
  const int atk = CeilToInt(rank.GetAtkByLevel(level) * atkValueScale);
  // At least 1, so that a tiny scale cannot make a monster without health.
  const int hp = std::max(1, CeilToInt(rank.GetHpByLevel(level) * hpValueScale));
  EffectManager::Instance().AddRequestedEffect(*this, {.type = EffectType::Atk_Constant, .level = atk});
  EffectManager::Instance().AddRequestedEffect(*this, {.type = EffectType::Hp_Constant, .level = hp});
  spriteHPBar->SetIsShow(!isShowOnlyGetHurt);
  // A health scale of 4 doubles the bar, and from 16 upwards it stays at five times its length.
  spriteHPBar->SetBarLengthRatio(std::min(hpValueScale * 0.25f + 1.f, kLongestBar));
}

void MonsterBase::Init() {
  // A flag left over from before would make KeepHpBarClearOfHud show a bar that is meant to stay
  // hidden until the first wound.
  isHpBarUnderHud = false;
  Coll().SetEnabled(true);
  viewTransform->GetTransform().SetLocalScale(1.f);
  ResetAttack();
  SetIdleAnime();
  bouncebackSpeed = 0.f;
  // An empty value differs from any health, so the next OnFrame sets the sick look anew.
  sickLookHp.reset();
  StageObject::Init();
  // After StageObject::Init, so that the bar starts from the health as that leaves it.
  spriteHPBar->Init(GetHp(), hpCurrent);
  // Before its first frame is drawn: a guardian comes in below the screen's foot.
  KeepHpBarClearOfHud();
}

void MonsterBase::OnGamePlayUpdate(float deltaTime) {
  StageObject::OnGamePlayUpdate(deltaTime);
  // Tested after the base update, which may itself have ended the monster's life.
  if (!IsAlive() || !GamePlayController::Instance().isGaming) return;
  // A monster that a knock-back is driving down does not start its swoop, even above the line. The
  // switches are set afterwards, so they go by isInAttackProccess as this step leaves it.
  if (GetTransform().Position().y > MonsterAttackYOffset() && !IsFalling()) StartAttackProccess();
  RefreshMovementSwitches();
  RefreshHpBar();
}

void MonsterBase::RefreshMovementSwitches() {
  // Read before any switch is touched, since CurrentSpeed gives 0 for a disabled movement.
  const float rise = Movement().CurrentSpeed();
  SetRotateByMovementEnabled(!isInAttackProccess);
  // A hit that outruns the rise, say 8 against 5, moves the monster downwards. Reversing the
  // rotation then keeps it from turning head down.
  SetRotateByMovementReverse(bouncebackSpeed > rise && lastBounceBackType == BounceBackType::GetHit);
  // During a knock-back this switches the first movement off and on again, so its pattern starts afresh afterwards.
  SetStageObjectMovementEnable(!isInAttackProccess && bouncebackSpeed < rise);
  // Keeps the first movement on during a knock-back. Were it left off, the next update would read
  // a rise of 0, no bounce speed would be below that, and the movements would stay off for good.
  Movement().SetEnabled(!isInAttackProccess);
}

void MonsterBase::SetRotateByMovementEnabled(bool enabled) {
  if (_rotateByMovementComponent) _rotateByMovementComponent->SetEnabled(enabled);
}

void MonsterBase::SetRotateByMovementReverse(bool isReversed) {
  if (_rotateByMovementComponent) _rotateByMovementComponent->isReversed = isReversed;
}

void MonsterBase::SetStageObjectMovementEnable(bool enabled) {
  for (const Ref<StageObjectMovement>& movement : stageObjectMovements) movement->SetEnabled(enabled);
}

void MonsterBase::Bounce_GetHit(float ratio) {
  SetIdleAnime();
  BounceBack(bounceBack_GetHit_Distance * ratio, BounceBackType::GetHit);
  if (isRandomXAfterGetHit) EaseXRandomDodgePlayer(GetBounceDuration(bounceBack_GetHit_Distance));
}

void MonsterBase::BounceBack_Reset() {
  SetIdleAnime();
  StageObject::BounceBack_Reset();
}

// Ratios add up before they multiply the summed constants, and the result is rounded up: 13 with a
// bonus of 0.25 gives 16.25, so 17.
int MonsterBase::GetAtk() const {
  return CeilToInt(EffectSum(EffectType::Atk_Constant) * (1.f + EffectSum(EffectType::Atk_Ratio)));
}

float MonsterBase::GetDamage() const { return (1.f - GetWeakAtk()) * static_cast<float>(GetAtk()); }

GetHitResult MonsterBase::AttackTarget(float damage, IHitable* target, DamageTypeFlag damageType) {
  // Null when the target cannot carry effects; the conditions are then raised without a
  // counterpart.
  auto* other = dynamic_cast<IEffectableObject*>(target);
  RaiseCondition(ActiveCondition::OnOwnerBeforeDoAttack, other);
  const GetHitResult result = target->GetAttack(damage, this, damageType);
  if (result.IsHit()) {
    RaiseCondition(ActiveCondition::OnOwnerAfterDoHit, other);
    if (HasAny(damageType, kAnyCritical)) RaiseCondition(ActiveCondition::OnOwnerCritAndAfterDoHit, other);
  }
  // Raised for misses and blocks too, unlike the conditions inside the test above.
  RaiseCondition(ActiveCondition::OnOwnerAfterDoAttack, other);
  TriggerStageObjectListener(IStageObjectListenerTriggersType::OnAfterAttack, result.resultDamage);
  return result;
}

// The way in for attacks by others: it decides on invincibility and a miss, then leaves block,
// damage and death to GetHit.
GetHitResult MonsterBase::GetAttack(float damage, IAttackable* attacker, DamageTypeFlag damageType) {
  if (!IsAlive()) return GetHitResult::Invalid();
  auto* other = dynamic_cast<IEffectableObject*>(attacker);
  // Raised before the tests below, so an effect that it sets off can still count for this very
  // attack.
  RaiseCondition(ActiveCondition::OnOwnerBeforeGetAttack, other);
  if (IsInvincible()) {
    Log::Info("無敵94爽啦");
    return GetHitResult::Invincible();
  }
  if (Random::Value() <= GetMissRate()) {
    FloatingTextPoolManager::PlayMissFloatingText(GetTransform().Position());
    RaiseCondition(ActiveCondition::OnOwnerGetAttackMiss, other);
    return GetHitResult::Miss();
  }
  const GetHitResult result = GetHit(damage, damageType);
  // Also reached when GetHit reports a block or a kill.
  RaiseCondition(ActiveCondition::OnOwnerAfterGetAttack, other);
  TriggerStageObjectListener(IStageObjectListenerTriggersType::OnAfterGetAttack, result.resultDamage);
  return result;
}

GetHitResult MonsterBase::GetHit(float damage, DamageTypeFlag damageType) {
  // Asked again although GetAttack has done so, because PoisonDamage comes here directly, without
  // the miss roll and the attack conditions.
  if (!IsAlive()) return GetHitResult::Invalid();
  if (IsInvincible()) return GetHitResult::Invincible();
  RaiseCondition(ActiveCondition::OnOwnerBeforeGetHit, nullptr);
  if (!HasAny(damageType, DamageTypeFlag::NeverBlock) && Random::Value() <= GetBlockRate()) {
    return GetHitResult::Block();
  }

  // Defence and vulnerability are added up before they scale the damage: 0.3 and 0.1 turn 50 into
  // 40.
  const float taken = (1.f - GetDefend() + GetVulnerable()) * damage;
  hpCurrent -= taken;
  ShowDamage(taken, damageType);
  const bool isKill = hpCurrent <= 0.f;
  if (isKill) {
    OnDied();
    spriteHPBar->SetIsShow(false);
  } else {
    ReactToWound(taken, damageType);
  }
  // The full damage is reported even beyond the health that was left: 40 against a monster with 10
  // gives 40.
  return {taken, isKill};
}

void MonsterBase::ShowDamage(float damage, DamageTypeFlag damageType) {
  // Against an ordinary monster's health, so that the numbers on a boss are not all small.
  const float share = damage / (GetHp() / hpValueScale);
  const float size = GlobalGameSetting::Instance().GetFontSizeStageObject(share, HasAny(damageType, kAnyCritical));
  FloatingTextPoolManager::PlayFloatingText(
      FloatingTextPoolManager::Get_Default_FloatingTextType_By_DamageTypeFlag(damageType), GetTransform().Position(),
      damage, size);
}

void MonsterBase::ReactToWound(float damage, DamageTypeFlag damageType) {
  // Brings up a bar that waits for the first wound. One that is hidden because of the HUD comes
  // here too, and ShowHpBar hides it again before it returns.
  if (!spriteHPBar->isShow()) ShowHpBar();
  // Poison ticks lower the health without a flash, particles or a knock-back.
  if (!HasAny(damageType, DamageTypeFlag::Poison)) {
    PlayGetHitFlashAnimation();
    GamePlayController::Instance().EruptParOnMonsterHit(*this);
    // During a swoop the wound still counts, but the hit reaction is left out.
    if (!isInAttackProccess) OnHitReaction(damage);
  }
  RaiseCondition(ActiveCondition::OnOwnerAfterGetHit, nullptr);
}

// Runs for the monster's whole life and looks at the poison only after each wait, so the first
// damage comes at the end of an interval. If the monster dies while it waits, GetHit turns the
// damage away.
Routine MonsterBase::PoisonDamage() {
  while (IsAlive()) {
    co_await Seconds(GlobalGameSetting::Instance().poisonInterval);
    const float damage = GetPoisonDamage();
    if (damage > 0.f && EffectSum(EffectType::HasPoison) > 0.f) {
      GetHit(damage, DamageTypeFlag::Attack | DamageTypeFlag::NeverBlock | DamageTypeFlag::Poison);
      ParticleManager::Instance().PlayOneShot(ParticleType::Poison, GetTransform().Position());
    }
  }
}

void MonsterBase::OnBeforeDied() {
  AchievementSystem::Instance().UpdateAchievement(AchievementType::MonsterKill, 1,
                                                  AchievementProgressUpdateType::Addtive);
}

Routine MonsterBase::DyingPerformance() {
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Action_DeathMob);
  GamePlayController::Instance().EruptParOnMonsterDied(*this);
  // There is nothing to wait for, but this makes the function a coroutine, as its return type
  // needs.
  co_return;
}

void MonsterBase::ShowHpBar() {
  spriteHPBar->SetIsShow(true);
  // Filled before it is measured against the HUD, so that the bar does not appear with old values.
  spriteHPBar->Init(GetHp(), hpCurrent);
  KeepHpBarClearOfHud();
}

void MonsterBase::RefreshHpBar() {
  spriteHPBar->SetMaxHP(GetHp());
  spriteHPBar->SetCurrentHP(hpCurrent);
  KeepHpBarClearOfHud();
}

// A monster that rises into the field from below the screen, as a guardian does, brings its bar up through the
// hero's at the screen's foot: the bar waits out of sight until it is clear of that.
void MonsterBase::KeepHpBarClearOfHud() {
  // Without a HUD bar or a camera nothing can be covered, so isUnder stays false and a bar that
  // was hidden for the HUD comes back.
  const std::optional<float> hudTop = UI_PlayerHpSliderBinder::TopOnScreen();
  const Camera* camera = Camera::Main();
  // Has to come before the measuring below, because sliding the bar changes its left and right
  // ends.
  if (camera) KeepHpBarOnScreen(*camera);
  bool isUnder = false;
  if (hudTop && camera) {
    const Transform& bar = spriteHPBar->root->GetTransform();
    // The bar's lower edge decides: with the HUD's top at 200, a foot at 180 counts as covered
    // even if the upper edge is clear.
    const Vec3 foot = camera->WorldToScreenPoint(bar.Position() - Vec3(0.f, kHpBarHalfHeight, 0.f));
    const Vec3 halfLength(HpBarHalfLength(), 0.f, 0.f);
    const float left = camera->WorldToScreenPoint(bar.Position() - halfLength).x;
    const float right = camera->WorldToScreenPoint(bar.Position() + halfLength).x;
    // The skill button stands up beside the hero's bar, higher than it.
    const GamePlayController* game = GamePlayController::Existing();
    const std::optional<Rect> button = game ? game->SkillButtonOnScreen() : std::nullopt;
    // The button matters only where the two overlap in width. With a button from 0 to 150 and a
    // top of 300, a bar from 100 to 260 with its foot at 250 is hidden, while one that starts at
    // 160 is not.
    const bool isOnButton = button && foot.y < button->Max().y && right > button->min.x && left < button->Max().x;
    isUnder = foot.y < *hudTop || isOnButton;
  }
  // The flag is set only for a bar that was showing, so a bar hidden for another reason is not
  // switched on later. It is cleared once the bar is clear of the HUD.
  if (isUnder && spriteHPBar->isShow()) {
    spriteHPBar->SetIsShow(false);
    isHpBarUnderHud = true;
  } else if (!isUnder && std::exchange(isHpBarUnderHud, false)) {
    spriteHPBar->SetIsShow(true);
  }
}

// A monster at the field's side would hang half its bar past the screen's edge, and a guardian's long bar the part
// that tells how little health it has left: the bar slides in along its length until it is whole on the screen.
void MonsterBase::KeepHpBarOnScreen(const Camera& camera) {
  // The bar stands upright whatever way the monster leans or faces, as it does each frame: so it slides along the
  // screen's width, and is measured as it is drawn.
  if (!spriteHPBar->isCanRotate) spriteHPBar->GetTransform().SetRotation({});
  Transform& bar = spriteHPBar->root->GetTransform();
  // Back to the middle first, so that each slide is measured from there. Otherwise the bar would
  // keep its old shift after the monster had moved away from the side.
  bar.SetLocalPosition({0.f, bar.LocalPosition().y, bar.LocalPosition().z});
  const Vec3 halfLength(HpBarHalfLength(), 0.f, 0.f);
  const float left = camera.WorldToViewportPoint(bar.Position() - halfLength).x;
  const float right = camera.WorldToViewportPoint(bar.Position() + halfLength).x;
  // A bar without length on the screen cannot be scaled from screen shares to world units below.
  if (right <= left) return;
  float shift = 0.f;
  if (left < kHpBarSideMargin) shift = kHpBarSideMargin - left;
  // Tested last, so for a bar too long for both margins the right end is the one kept on the
  // screen.
  if (right > 1.f - kHpBarSideMargin) shift = 1.f - kHpBarSideMargin - right;
  if (shift == 0.f) return;
  // Turns a share of the screen into world units by the bar's own length. A bar from -0.07 to 0.23
  // needs a shift of 0.1; if it is 3 units long, that is 0.1 * 3 / 0.3 = 1 unit.
  bar.SetPosition(bar.Position() + Vec3(shift * 2.f * halfLength.x / (right - left), 0.f, 0.f));
}

float MonsterBase::HpBarHalfLength() const {
  // A mirrored parent makes the scale negative, and a negative length would swap the bar's ends.
  return kHpBarHalfLength * std::abs(spriteHPBar->root->GetTransform().Scale().x);
}

void MonsterBase::SetAttackPose(bool isAttacking) {
  Animator* animator = ViewAnimator();
  // A view without an animator simply has no attack pose.
  if (!animator) return;
  animator->SetBool("attack", isAttacking);
  animator->SetBool("back", !isAttacking);
}

Material& MonsterBase::GetViewMaterial() const {
  return viewTransform->Child(0)->RequireComponent<WorldRenderer>().material;
}

void MonsterBase::OnEffectActive(const EffectInfo& info) {
  // The sum is tested because an effect may be active with no strength. Both effects share one
  // material value, so the one that comes later overwrites the other's look.
  if (const std::optional<float> state = DebuffStateOf(info.type); state && EffectSum(info.type) > 0.f) {
    ShaderPropertyIDManager::SetFloat(GetViewMaterial(), ShaderProperty::_DebuffState, *state);
  }
}

void MonsterBase::OnEffectDeactive(const EffectInfo& info) {
  // While another effect of the same type still adds to the sum, the look stays.
  if (DebuffStateOf(info.type) && EffectSum(info.type) == 0.f) {
    ShaderPropertyIDManager::SetFloat(GetViewMaterial(), ShaderProperty::_DebuffState, 0.f);
  }
}

void MonsterBase::OnFrame() {
  // Touches the material only when the health has changed, not on each frame.
  if (sickLookHp != hpCurrent) RefreshSickLook();
  StageObject::OnFrame();
}

void MonsterBase::RefreshSickLook() {
  Hero* hero = GamePlayController::Instance().hero.Get();
  // Returns before the health is noted, so the look is tried again on the next frame until hero
  // and renderer are there.
  if (!hero || !BodyRenderer()) return;
  sickLookHp = hpCurrent;
  ShaderPropertyIDManager::SetFloat(BodyRenderer()->material, ShaderProperty::_SickValue,
                                    SickValue(hpCurrent, GetHpRatio(), hero->GetDamage()));
}

}  // namespace lf
