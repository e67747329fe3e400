// A monster that gets past the hero arcs up, turns head down, dives at the hero and falls back below.
#include "app/audio/AudioController.h"
#include "data/GlobalGameSetting.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "progression/characters/CharacterData.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/objects/MonsterBase.h"
#include "run/visuals/SpriteHPBar.h"

namespace lf {
namespace {

constexpr float kDiveEndAboveTarget = 1.75f;
constexpr float kWarningLead = 0.8f;  // seconds before the dive lands
constexpr float kWarningSeconds = 5.f;

Hero& TheHero() { return *GamePlayController::Instance().hero; }

}  // namespace

float MonsterBase::MonsterAttackYOffset() { return GlobalGameSetting::Instance().monsterAttackYOffset; }

float MonsterBase::AttackWidth() const { return Coll().Bounds().size.x * attackCollSizeScale; }

Vec3 MonsterBase::GetAttackPos(AttackTargetingMethod method) const {
  Vec3 target = TheHero().GetTransform().Position();
  const float half = Coll().Bounds().size.x / 2.f;
  const float edge = GamePlayController::GameSize().x;
  switch (method) {
    case AttackTargetingMethod::PlayerAbsolute: break;
    case AttackTargetingMethod::PlayerRandomNear: {
      const float draw = Random::Range(-1.f, 1.f);
      target.x += half * Sign(draw) * Eased(Ease::InOutQuad, std::abs(draw));
      break;
    }
    case AttackTargetingMethod::TotalRandom: target.x = Random::Range(-edge, edge) - half; break;
    case AttackTargetingMethod::DodgePlayerRandom:
      target.x =
          target.x >= 0.f ? Random::Range(half - edge, target.x - half) : Random::Range(target.x + half, edge - half);
      break;
  }
  return target;
}

void MonsterBase::StartAttackProccess(std::optional<Vec3> start, std::optional<Vec3> target) {
  if (isInAttackProccess) return;
  if (sfxPlayBigSpinUp) AudioController::Instance().PlayOneShot(AudioDefine::Events::Action_MobSpinUpBig);
  isInAttackProccess = true;
  attackProccessTask.Dispose();
  Coll().SetEnabled(true);
  const Vec3 end = (target ? *target : GetAttackPos(attackTargetingMethod)) + Vec3(0.f, kDiveEndAboveTarget, 0.f);
  attackProccessTask = RegistTask(AttackProccess(start.value_or(GetTransform().Position()), end));
}

void MonsterBase::ResetAttack() {
  isInAttackProccess = false;
  attackProccessTask.Dispose();
}

// It runs after the monster's own step, and overwrites where the movement has put it.
Routine MonsterBase::AttackProccess(Vec3 start, Vec3 end) {
  BeginSwoop(end);
  const float rate = 2.f / attackDuration;
  const float turn = start.x < end.x ? 180.f : -180.f;

  for (float p = 0.f; p < 1.f; co_await NextFrame()) {
    if (!GamePlayController::Instance().isGaming) co_return;
    if (GamePlayController::Instance().isDontFall) continue;
    p = Clamp01(p + Time::Delta() * rate);
    GetTransform().SetPosition(
        {Eased(Ease::InQuad, start.x, end.x, p), Eased(Ease::OutCubic, start.y, attackBackOffset, p), start.z});
    GetTransform().SetRotation(FromEuler({0.f, 0.f, Eased(Ease::InSine, 0.f, turn, p)}));
  }

  AudioController::Instance().PlayOneShot(AudioDefine::Events::Action_MobSwoopDown);
  for (float p = 0.f; p < 1.f; co_await NextFrame()) {
    if (!GamePlayController::Instance().isGaming) co_return;
    if (GamePlayController::Instance().isDontFall) continue;
    p = Clamp01(p + Time::Delta() * rate);
    GetTransform().SetPosition({end.x, Eased(Ease::InBack, attackBackOffset, end.y, p), start.z});
  }

  StrikeHeroIfInReach();
  co_await NextFrame();
  EndSwoop();
}

void MonsterBase::BeginSwoop(Vec3 end) {
  SetRotateByMovementEnabled(false);
  if (isEmitLinWarn) RegistTask(DelayEmitLineWarn(end, attackDuration - kWarningLead));
  RaiseCondition(ActiveCondition::OnOwnerEnterAttackLine, nullptr);
  TriggerStageObjectListener(IStageObjectListenerTriggersType::OnEnterAttackLine);
  spriteHPBar->SetIsShow(false);
  SetAttackAnime();
}

void MonsterBase::StrikeHeroIfInReach() {
  Hero* hero = GamePlayController::Instance().hero.Get();
  if (!hero) return;
  const float reach = std::abs(AttackWidth()) / 2.f + hero->characterData->getHitWidth;
  if (std::abs(hero->GetTransform().Position().x - GetTransform().Position().x) <= reach) {
    AttackTarget(GetDamage(), hero, DamageTypeFlag::Attack);
  }
}

void MonsterBase::EndSwoop() {
  ResetAttack();
  if (IsAlive() && (!isShowOnlyGetHurt || (GetHpRatio() != 1.f && !IsInvincible()))) ShowHpBar();
  RaiseCondition(ActiveCondition::OnOwnerLeaveAttackLine, nullptr);
  TriggerStageObjectListener(IStageObjectListenerTriggersType::OnLeaveAttackLine);
  BounceBack_Reset();
  if (isRandomXAfterAttack) EaseXRandomDodgePlayer(GetBounceDuration_Reset(1.f));
  SetRotateByMovementEnabled(true);
  SetMaterialBlackColor(Color::Black());
}

Routine MonsterBase::DelayEmitLineWarn(Vec3 position, float delay) {
  co_await Seconds(delay);
  GamePlayController::Instance().EmitLineWarn(position, AttackWidth(), 0.f, kWarningSeconds);
}

}  // namespace lf
