/*
 * Moves a coin through its life: it falls, waits until the hero's magnet reaches it, then flies to
 * whichever target claimed it first. OnFrame picks the stage each frame, and isSucking switches it
 * from searching to flying. Reaching the target kills the coin, and the death hook OnBeforeDied
 * pays out through OnGiveCoin.
 */
#include "run/items/ItemCoin.h"

#include "app/audio/AudioController.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/movement/StageObjectMovement.h"

namespace lf {
namespace {

const RegisterTypes<ItemCoin> registered;

constexpr float kCollectDistance = 0.5f;

}  // namespace

void ItemCoin::Describe(Type<ItemCoin>& t) {
  t.Base<StageObject>()
      .Field("overrideRecycleY", &ItemCoin::overrideRecycleY)
      .Field("coinValue", &ItemCoin::coinValue)
      .Field("minMagetSpeed", &ItemCoin::minMagetSpeed)
      .Field("lerpParam", &ItemCoin::lerpParam);
}

void ItemCoin::Init() {
  StageObject::Init();
  hpCurrent = 1.f;
  isSucking = false;
  SetRecycleY(overrideRecycleY);
}

// Reports the hit back but leaves hpCurrent alone, so damage by itself doesn't wear the coin down.
GetHitResult ItemCoin::GetHit(float damage, DamageTypeFlag) { return {damage, true}; }

void ItemCoin::RegistSuck(Transform& target) {
  if (isSucking) return;
  isSucking = true;
  // From here FlyToTarget alone sets the position; an enabled movement would pull against it.
  Movement().SetEnabled(false);
  suckTarget = &target;
}

void ItemCoin::OnFrame() {
  StageObject::OnFrame();
  if (!IsAlive()) return;
  Hero* hero = GamePlayController::Instance().hero.Get();
  if (!hero) return OnClear();
  // A claim made during the fall is kept, but the flight starts only once the fall is over.
  if (IsFalling()) return;
  if (isSucking) return FlyToTarget();

  Transform& magnet = *hero->magnetCenterTransform;
  if (Distance(GetTransform().Position(), magnet.Position()) <= hero->GetCoinMagnetRange()) RegistSuck(magnet);
}

void ItemCoin::FlyToTarget() {
  const Vec3 at = GetTransform().Position();
  const Vec3 way = suckTarget->Position() - at;
  const float distance = Length(way);
  // Makes the pull independent of the frame rate. With lerpParam 0.15, a frame of 1/60 s covers
  // 0.15 of the way and one of 1/30 s covers 1 - 0.85^2 = 0.2775, the same as two short frames.
  // lerpParam has to stay between 0 and 1.
  const float share = 1.f - std::pow(1.f - lerpParam, Time::Delta() * 60.f);
  const float step = std::max(distance * share, minMagetSpeed * Time::Delta());
  if (step >= distance || distance < kCollectDistance) {
    GamePlayController::Instance().hero->PlayGetCoinViewEffect(at);
    OnDied();
  }
  GetTransform().SetPosition(at + Normalized(way) * step);
}

void ItemCoin::OnGiveCoin() {
  GamePlayController::Instance().GainCoin(coinValue);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_CoinCollect);
}

}  // namespace lf
