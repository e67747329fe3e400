/*
 * Carries out the hero's blast, wave and sprint attacks. A manager takes a collider from its pool
 * and starts it; the collider switches its trigger on, reports each new stage object to OnTouch,
 * and goes back to the pool when done. Damage runs back through the manager's Strike, at once for
 * a wave and after a short random delay for a blast. SkillSprint uses no pool or manager: it
 * moves, hits and destroys itself.
 */
#include "run/hero/SpreadAttacks.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/pools/ObjectPool.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/objects/StageObject.h"

namespace lf {
namespace {

const RegisterTypes<AreaAttackManager, WaveAttackManager, AreaAttackCollider, WaveAttackCollider, SkillSprint>
    registered;

constexpr float kMinBlastDelay = 0.03f;
constexpr float kMaxBlastDelay = 0.1f;
constexpr float kSprintKnockBack = 5.f;

// Returns null for anything without the stage object tag, so callers must test the result.
StageObject* StrikableOf(const Collider& collider) {
  return collider.Object().tag == kStageObjectTag ? collider.GetComponent<StageObject>() : nullptr;
}

}  // namespace

void SpreadAttackManager::Describe(Type<SpreadAttackManager>& t) { t.Field("hitPar", &SpreadAttackManager::hitPar); }

void SpreadAttackManager::Strike(StageObject& target, float damage) {
  // Read before the attack, because a hit can kill the target and the particles still need the
  // place where it stood.
  const Vec3 position = target.GetTransform().Position();
  target.GetAttack(damage, GamePlayController::Instance().hero.Get(), DamageTypeFlag::Special);
  PlayHitPar(position);
}

void SpreadAttackManager::PlayHitPar(Vec3 position) { hitPar->PlayAt(position); }

void AreaAttackManager::Describe(Type<AreaAttackManager>& t) {
  t.Base<SpreadAttackManager>()
      .Field("explodePar", &AreaAttackManager::explodePar)
      .Field("areaAttackColliderPool", &AreaAttackManager::areaAttackColliderPool);
}

void AreaAttackManager::AreaAttack(float damage, SceneObject* ignoreObject) {
  areaAttackColliderPool->ReUse<AreaAttackCollider>(GetTransform().Position())->AreaAttack(damage, ignoreObject, *this);
  explodePar->Play();
}

Routine AreaAttackManager::StrikeSoon(Ref<StageObject> target, float damage) {
  co_await Seconds(Random::Range(kMinBlastDelay, kMaxBlastDelay));
  // The target may have died or vanished during the wait, so it is checked again here, not only
  // when it was touched.
  if (target && target->IsAlive()) Strike(*target, damage);
}

void WaveAttackManager::Describe(Type<WaveAttackManager>& t) {
  t.Base<SpreadAttackManager>().Field("waveAttackColliderPool", &WaveAttackManager::waveAttackColliderPool);
}

void WaveAttackManager::WaveAttack(float damage, float length, float time) {
  auto* wave = waveAttackColliderPool->ReUse<WaveAttackCollider>(GetTransform().Position());
  // Detached from the hero, the wave keeps to its own path while the hero moves on.
  wave->Object().SetParent(nullptr);
  wave->WaveAttack(damage, length, time, *this);
}

void SpreadAttackCollider::SetColliding(bool isColliding) {
  Object().RequireComponent<Collider>().SetEnabled(isColliding);
}

void SpreadAttackCollider::OnTriggerEnter(Collider& other) {
  StageObject* target = StrikableOf(other);
  if (!target || std::find(ignoreList.begin(), ignoreList.end(), &other.Object()) != ignoreList.end()) return;
  // Entered before OnTouch, so a second trigger event from the same object finds it listed and
  // does no harm.
  ignoreList.emplace_back(&other.Object());
  OnTouch(*target);
}

void AreaAttackCollider::AreaAttack(float newDamage, SceneObject* ignoreObject, AreaAttackManager& newHost) {
  host = &newHost;
  damage = newDamage;
  // Drops what the pooled collider touched in its previous blast and starts with the one object
  // that this blast must spare.
  ignoreList = {ignoreObject};
  StartRoutine(Blast());
}

Routine AreaAttackCollider::Blast() {
  SetColliding(true);
  // The collider has to stay on through a physics step, or the trigger would be switched off again
  // before any contact could be reported.
  co_await NextFrame();
  co_await NextFixedStep();
  SetColliding(false);
  host->areaAttackColliderPool->Recovery(Object());
}

// The delayed hit runs on the manager, since the collider can be back in the pool before the delay
// is over.
void AreaAttackCollider::OnTouch(StageObject& target) { host->StartRoutine(host->StrikeSoon(&target, damage)); }

void WaveAttackCollider::WaveAttack(float newDamage, float length, float time, WaveAttackManager& newHost) {
  host = &newHost;
  damage = newDamage;
  ignoreList.clear();
  // The speed follows from the two values, so 12 units in 1.5 s means 8 units a second. The time
  // must be above 0.
  StartRoutine(Travel(length, length / time));
}

Routine WaveAttackCollider::Travel(float length, float speed) {
  SetColliding(true);
  for (float distance = 0.f; host && distance < length;) {
    const float step = speed * Time::Delta();
    GetTransform().SetPosition(GetTransform().Position() - Vec3(0.f, step, 0.f));
    distance += step;
    co_await NextFrame();
  }
  SetColliding(false);
  // The pool ends with the hero, which a wave can outlive.
  if (host) {
    host->waveAttackColliderPool->Recovery(Object());
  } else {
    Destroy(&Object());
  }
}

void WaveAttackCollider::OnTouch(StageObject& target) {
  // A wave that has outlived its manager still travels on but no longer deals damage.
  if (host) host->Strike(target, damage);
}

void SkillSprint::OnFrame() {
  GetTransform().SetPosition(GetTransform().Position() + velocity * Time::Delta());
  if (GetTransform().Position().y < DESTROY_Y) Destroy(&Object());
}

void SkillSprint::OnTriggerEnter(Collider& other) {
  StageObject* target = StrikableOf(other);
  // Only targets that survive the hit are knocked back. There is no list of earlier contacts here,
  // so an object that leaves and enters again is hit again.
  if (target && !target->GetHit(static_cast<float>(skillAtk), DamageTypeFlag::Attack).isKill) {
    target->BounceBack(kSprintKnockBack, StageObject::BounceBackType::None);
  }
}

}  // namespace lf
