// A monster that gets past the hero arcs up, turns head down, dives at the hero and falls back below.
#include "app/audio/AudioController.h"
#include "app/tutorial/TutorialManager.h"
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

// Hands `place` the progress in each frame. It waits while the world is held, and gives up when play stops.
Routine FlyHalfOfSwoop(float swoopSeconds, std::function<void(float)> place) {
  // Each half gets half of the swoop's time: a swoop of 0.5 s runs at 4 a second, so a frame of
  // 0.05 s adds 0.2.
  const float rate = 2.f / swoopSeconds;
  // The wait sits in the loop's step, so `continue` still lets a frame pass while the world is
  // held.
  for (float p = 0.f; p < 1.f && GamePlayController::Instance().isGaming; co_await NextFrame()) {
    if (GamePlayController::Instance().isDontFall) continue;
    p = Clamp01(p + Time::Delta() * rate);
    place(p);
  }
}

}  // namespace

Vec3 MonsterBase::Swoop::End() const { return target + Vec3(0.f, kDiveEndAboveTarget, 0.f); }

float MonsterBase::Swoop::WarningDelay() const { return duration - kWarningLead; }

float MonsterBase::MonsterAttackYOffset() { return GlobalGameSetting::Instance().monsterAttackYOffset; }

float MonsterBase::AttackWidth(float widthScale) const { return Coll().Bounds().size.x * widthScale; }

// Keeps the hero's y in each mode and changes at most x. It needs a hero, while
// StrikeHeroIfInReach copes without one.
Vec3 MonsterBase::GetAttackPos(AttackTargetingMethod method) const {
  Vec3 target = TheHero().GetTransform().Position();
  const float half = Coll().Bounds().size.x / 2.f;
  const float edge = GamePlayController::GameSize().x;
  switch (method) {
    case AttackTargetingMethod::PlayerAbsolute: break;
    case AttackTargetingMethod::PlayerRandomNear: {
      // The sign picks the side and the eased size the distance, at most half a collider: with
      // `half` at 1, a draw of -0.25 moves the target by -0.125.
      const float draw = Random::Range(-1.f, 1.f);
      target.x += half * Sign(draw) * Eased(Ease::InOutQuad, std::abs(draw));
      break;
    }
    case AttackTargetingMethod::TotalRandom: target.x = Random::Range(-edge, edge) - half; break;
    case AttackTargetingMethod::DodgePlayerRandom:
      // Draws on the roomier side of the hero, half a collider clear of both hero and edge: with
      // `edge` 4 and `half` 0.5, a hero at x 1 gives -3.5 to 0.5.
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
  // The target is settled before the rise and not updated, so a hero who moves on is not followed.
  attackProccessTask = RegistTask(AttackProccess({.start = start.value_or(GetTransform().Position()),
                                                  .target = target ? *target : GetAttackPos(attackTargetingMethod),
                                                  .duration = attackDuration,
                                                  .peakY = attackBackOffset}));
}

void MonsterBase::ResetAttack() {
  isInAttackProccess = false;
  attackProccessTask.Dispose();
}

// It runs after the monster's own step, and overwrites where the movement has put it.
Routine MonsterBase::AttackProccess(Swoop swoop) {
  if (isEmitLinWarn) RegistTask(DelayEmitLineWarn(swoop.End(), swoop.WarningDelay(), attackCollSizeScale));
  BeginSwoop();
  co_await SwoopUp(swoop);
  // The flight also ends when play stops, wherever the body is by then, so this must be asked
  // again before the dive and before the strike.
  if (!GamePlayController::Instance().isGaming) co_return;
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Action_MobSwoopDown);
  co_await SwoopDown(swoop);
  if (!GamePlayController::Instance().isGaming) co_return;
  StrikeHeroIfInReach(attackCollSizeScale);
  co_await NextFrame();

  EndSwoop(isShowOnlyGetHurt);
  BounceBack_Reset();
  if (isRandomXAfterAttack) EaseXRandomDodgePlayer(GetBounceDuration_Reset(1.f));
}

void MonsterBase::BeginSwoop() {
  // SwoopUp writes the rotation itself in each frame, so the component that also turns the body
  // stays off until EndSwoop.
  SetRotateByMovementEnabled(false);
  RaiseCondition(ActiveCondition::OnOwnerEnterAttackLine, nullptr);
  TriggerStageObjectListener(IStageObjectListenerTriggersType::OnEnterAttackLine);
  spriteHPBar->SetIsShow(false);
  isHpBarUnderHud = false;  // hidden for the swoop, which says when it shows again
  SetAttackAnime();
}

Routine MonsterBase::SwoopUp(Swoop swoop) {
  const Vec3 start = swoop.start;
  // Both turns end head down. The sign only picks the way round: +180 for a target to the right,
  // -180 for one to the left or at the same x.
  const float turn = start.x < swoop.target.x ? 180.f : -180.f;
  return FlyHalfOfSwoop(swoop.duration, [=, this](float p) {
    // The two eases bend the path into an arc, because height comes early and sideways travel
    // late: at p 0.5 the body has made 0.875 of the climb but only 0.25 of the way across.
    GetTransform().SetPosition(
        {Eased(Ease::InQuad, start.x, swoop.target.x, p), Eased(Ease::OutCubic, start.y, swoop.peakY, p), start.z});
    GetTransform().SetRotation(FromEuler({0.f, 0.f, Eased(Ease::InSine, 0.f, turn, p)}));
  });
}

Routine MonsterBase::SwoopDown(Swoop swoop) {
  return FlyHalfOfSwoop(swoop.duration, [=, this](float p) {
    // InBack first pulls away from its goal, so the body lifts a little above peakY before it
    // drops. x already matches the target.
    GetTransform().SetPosition({swoop.target.x, Eased(Ease::InBack, swoop.peakY, swoop.End().y, p), swoop.start.z});
  });
}

void MonsterBase::StrikeHeroIfInReach(float widthScale) {
  Hero* hero = GamePlayController::Instance().hero.Get();
  if (!hero) return;
  // Only the distance in x counts, and the limit itself still hits: a collider 2 wide at scale 1
  // and a getHitWidth of 0.3 reach 1.3.
  const float reach = std::abs(AttackWidth(widthScale)) / 2.f + hero->characterData->getHitWidth;
  if (std::abs(hero->GetTransform().Position().x - GetTransform().Position().x) <= reach) {
    AttackTarget(GetDamage(), hero, DamageTypeFlag::Attack);
  }
}

void MonsterBase::EndSwoop(bool isBarOnlyForHurt) {
  // Comes before the condition and the listeners, so that whoever they call finds the swoop over
  // and may start another.
  ResetAttack();
  if (IsAlive() && (!isBarOnlyForHurt || (GetHpRatio() != 1.f && !IsInvincible()))) ShowHpBar();
  RaiseCondition(ActiveCondition::OnOwnerLeaveAttackLine, nullptr);
  TriggerStageObjectListener(IStageObjectListenerTriggersType::OnLeaveAttackLine);
  SetRotateByMovementEnabled(true);
  SetMaterialBlackColor(Color::Black());
}

Routine MonsterBase::DelayEmitLineWarn(Vec3 position, float delay, float widthScale) {
  co_await Seconds(delay);
  GamePlayController::Instance().EmitLineWarn(position, AttackWidth(widthScale), 0.f, kWarningSeconds);
  TutorialManager::Instance().OnSwoopWarning();
}

}  // namespace lf
