/*
 * Moves a scripted monster: the rise, two kinds of authored path, the bounces and the swoop.
 * OnEnter sets up a state's progress, OnUpdate advances it and writes the position, and
 * GetNextStateId, asked straight afterwards, compares that progress with its end. Progress lives
 * in the state and has to be reset on entry, as the same state can be entered many times in a
 * life. The bounce speed is also kept on the controller, and the two copies are brought into line
 * after each falling step.
 */
#include "run/states/MotionStates.h"

#include "effects/EffectManager.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"
#include "run/movement/StageObjectMovement.h"

namespace lf {
namespace {

// StageObjectFallingState is not listed: it leaves GetNextStateId pure, so no object of it can
// exist.
const RegisterTypes<StageObjectState_Move, StageObjectState_MoveCustomCurvePos, StageObjectState_MoveMultiCustomPos,
                    StageObjectState_HitBack, StageObjectState_AttackFalling, StageObjectState_BasicAttack>
    registered;

// Can pass 1 in the last step: 0.55 of 0.5 seconds gives 1.1. A duration of zero counts as
// finished at once, and is not divided by.
float Progress(float elapsed, float duration) { return duration > 0.f ? elapsed / duration : 1.f; }

}  // namespace

void StageObjectState_Move::Describe(Type<StageObjectState_Move>& t) {
  using Self = StageObjectState_Move;
  t.Base<StageObjectStateBase>().Field("onEnterAttackLineStateId", &Self::onEnterAttackLineStateId);
}

void StageObjectState_Move::OnUpdate(float deltaTime) { controller->Movement().OnMove(deltaTime); }

// Asked after OnMove, so it judges the height reached in this very frame.
StageObjectStateBase::NextId StageObjectState_Move::GetNextStateId() {
  return GoWhen(controller->GetTransform().Position().y > MonsterBase::MonsterAttackYOffset(),
                onEnterAttackLineStateId);
}

void StageObjectState_MoveCustomCurvePos::Describe(Type<StageObjectState_MoveCustomCurvePos>& t) {
  using Self = StageObjectState_MoveCustomCurvePos;
  t.Base<StageObjectStateBase>()
      .Field("onMoveEndStateId", &Self::onMoveEndStateId)
      .Field("pathCreator", &Self::pathCreator)
      .Field("speedCurve", &Self::speedCurve)
      .Field("duration", &Self::duration)
      .Field("onStartMove", &Self::onStartMove);
}

void StageObjectState_MoveCustomCurvePos::OnEnter() {
  // The monster's Init does not ask IsValid, so a path without length is caught here, before the
  // first position is taken from it.
  if (!IsValid()) Throw("The state {} has no path", id);
  currentDuration = 0.f;
  PlayAudios(onStartMove);
}

void StageObjectState_MoveCustomCurvePos::OnUpdate(float deltaTime) {
  currentDuration += deltaTime;
  // The share of the time goes through the curve to become a share of the path. After 0.5 of 2
  // seconds the curve is read at 0.25. The end is tested after this line, so the last position is
  // set before the state is left.
  controller->GetTransform().SetPosition(pathCreator.PointAt(speedCurve.Evaluate(Progress(currentDuration, duration))));
}

void StageObjectState_MoveMultiCustomPos::MoveSetting::Describe(Type<MoveSetting>& t) {
  t.Field("pos", &MoveSetting::pos)
      .Field("moveCurve", &MoveSetting::moveCurve)
      .Field("duration", &MoveSetting::duration);
}

void StageObjectState_MoveMultiCustomPos::Describe(Type<StageObjectState_MoveMultiCustomPos>& t) {
  using Self = StageObjectState_MoveMultiCustomPos;
  t.Base<StageObjectStateBase>()
      .Field("onMoveEndStateId", &Self::onMoveEndStateId)
      .Field("useFromPos", &Self::useFromPos)
      .Field("fromPos", &Self::fromPos)
      .Field("moveSettings", &Self::moveSettings)
      .Field("onStartMove", &Self::onStartMove);
}

void StageObjectState_MoveMultiCustomPos::OnEnter() {
  // The start is fixed on entry; the steps interpolate from it, not from the position of the frame
  // before.
  SetMoveIndex(0, useFromPos ? fromPos : controller->GetTransform().Position());
  PlayAudios(onStartMove);
}

void StageObjectState_MoveMultiCustomPos::SetMoveIndex(size_t index, Vec3 start) {
  currentMoveIndex = index;
  _fromPos = start;
  segmentTime = 0.f;
}

void StageObjectState_MoveMultiCustomPos::OnUpdate(float deltaTime) {
  // Reached when there are no settings, and also after the last segment if onMoveEndStateId is
  // empty, because the state is then not left.
  if (currentMoveIndex >= moveSettings.size()) Throw("The state {} has no point to move to", id);
  const MoveSetting& segment = moveSettings[currentMoveIndex];
  segmentTime += deltaTime;
  const float share = segment.moveCurve.Evaluate(Progress(segmentTime, segment.duration));
  // Unclamped, so a curve may overshoot: from 0 to 10, a share of 1.2 gives 12.
  controller->GetTransform().SetPosition(LerpUnclamped(_fromPos, segment.pos, share));
  // The next segment starts at the authored point, even if the curve ended elsewhere. Time left
  // over is dropped: with steps of 0.2 seconds, a segment of 0.5 ends at 0.6 and the next one
  // starts from 0.
  if (segmentTime >= segment.duration) SetMoveIndex(currentMoveIndex + 1, segment.pos);
}

void StageObjectFallingState::Describe(Type<StageObjectFallingState>& t) {
  using Self = StageObjectFallingState;
  t.Base<StageObjectStateBase>().Field("_bounceDecelerate", &Self::_bounceDecelerate);
}

// BounceBack has to come first, as it is the controller's speed after that call which this state
// takes over and wears off.
void StageObjectFallingState::StartFall(float distance, StageObject::BounceBackType type) {
  controller->BounceBack(distance, type);
  bouncebackSpeed = controller->bouncebackSpeed;
}

void StageObjectFallingState::Fall(float deltaTime) {
  const float step = deltaTime * StageObjectMovement::WorldMovementTimeScale();
  Transform& body = controller->GetTransform();
  body.SetPosition(body.Position() - Vec3(0.f, bouncebackSpeed * step, 0.f));
  // The square root softens the effect of the ratio: at a ratio of 4, a deceleration of 30 becomes
  // 15, so the bounce lasts longer.
  const float deceleration = _bounceDecelerate / std::sqrt(controller->Movement().adjustedSpeedRatio);
  // Stopping at exactly 0 is what lets the states test for the end. With a speed of 10, a
  // deceleration of 15 and a step of 0.1, the body drops by 1 and the speed falls to 8.5.
  bouncebackSpeed = std::max(0.f, bouncebackSpeed - deceleration * step);
  // Written back before the refresh below, so that the controller already holds this step's speed.
  controller->bouncebackSpeed = bouncebackSpeed;
  controller->RefreshFlyingSpeedRatioByEffect();
}

void StageObjectState_HitBack::Describe(Type<StageObjectState_HitBack>& t) {
  using Self = StageObjectState_HitBack;
  t.Base<StageObjectFallingState>()
      .Field("onBouncingEndStateId", &Self::onBouncingEndStateId)
      .Field("bounceBack_GetHit_Distance", &Self::bounceBack_GetHit_Distance);
}

// The monster goes on rising while it bounces, so what shows is the difference between the two
// speeds.
void StageObjectState_HitBack::OnUpdate(float deltaTime) {
  StatableMonster& monster = *controller;
  monster.Movement().OnMove(deltaTime);
  // The bounce is held, not ended: its speed stays as it is, and the state goes on until falling
  // is allowed again.
  if (GamePlayController::Instance().isDontFall) return;
  // Reversed only while a hit drives it back faster than it rises, that is, while it really moves
  // backwards.
  monster.SetRotateByMovementReverse(bouncebackSpeed > monster.Movement().CurrentSpeed() &&
                                     monster.lastBounceBackType == StageObject::BounceBackType::GetHit);
  Fall(deltaTime);
  if (bouncebackSpeed <= 0.f)
    EffectManager::Instance().EffectTriggerCondition(monster, ActiveCondition::OnOwnerFallingEnd);
}

void StageObjectState_AttackFalling::Describe(Type<StageObjectState_AttackFalling>& t) {
  using Self = StageObjectState_AttackFalling;
  t.Base<StageObjectFallingState>()
      .Field("onFallingEndStateId", &Self::onFallingEndStateId)
      .Field("bounceBack_Reset_Distance", &Self::bounceBack_Reset_Distance);
}

void StageObjectState_AttackFalling::OnEnter() {
  controller->SetIdleAnime();
  StartFall(bounceBack_Reset_Distance, StageObject::BounceBackType::Reset);
}

void StageObjectState_AttackFalling::OnUpdate(float deltaTime) {
  // While falling is off the speed does not wear down, so the monster hangs here and the state
  // does not end.
  if (!GamePlayController::Instance().isDontFall) Fall(deltaTime);
}

void StageObjectState_BasicAttack::Describe(Type<StageObjectState_BasicAttack>& t) {
  using Self = StageObjectState_BasicAttack;
  t.Base<StageObjectStateBase>()
      .Field("onAttackEndStateId", &Self::onAttackEndStateId)
      .Field("attackTargetingMethod", &Self::attackTargetingMethod)
      .Field("attackDuration", &Self::attackDuration)
      .Field("attackBackOffset", &Self::attackBackOffset)
      .Field("isEmitLinWarn", &Self::isEmitLinWarn)
      .Field("attackCollSizeScale", &Self::attackCollSizeScale)
      .Field("isShowHpBarOnlyGetHurt", &Self::isShowHpBarOnlyGetHurt)
      .Field("onSwoopUp", &Self::onSwoopUp)
      .Field("onSwoopDown", &Self::onSwoopDown);
}

void StageObjectState_BasicAttack::OnEnter() {
  StatableMonster& monster = *controller;
  monster.Coll().SetEnabled(true);
  monster.SetRotateByMovementEnabled(false);
  // Start and target are taken once, on entry; the swoop does not follow a hero who moves later.
  const MonsterBase::Swoop swoop{.start = monster.GetTransform().Position(),
                                 .target = monster.GetAttackPos(attackTargetingMethod),
                                 .duration = attackDuration,
                                 .peakY = attackBackOffset};
  // OnExit does not clear the executor, so a swoop that was cut short may have left its routines
  // in it.
  attackExecutor.Clear();
  attackExecutor.Add(Attack(swoop));
  if (isEmitLinWarn)
    attackExecutor.Add(monster.DelayEmitLineWarn(swoop.target, swoop.WarningDelay(), attackCollSizeScale));
  // Taken back in OnExit, which also runs when a ram or death forces the monster out of the swoop.
  monster.SetIsInAttackProccess(true);
}

// The swoop is taken by value because the routine outlives OnEnter, where the original is a local.
Routine StageObjectState_BasicAttack::Attack(MonsterBase::Swoop swoop) {
  PlayAudios(onSwoopUp);
  controller->BeginSwoop();
  co_await controller->SwoopUp(swoop);
  PlayAudios(onSwoopDown);
  co_await controller->SwoopDown(swoop);
  // A blow returned here can kill the monster. This state is then no longer updated, and the
  // routine stays at the wait below without reaching EndSwoop.
  controller->StrikeHeroIfInReach(attackCollSizeScale);
  co_await NextFrame();
  controller->EndSwoop(isShowHpBarOnlyGetHurt);
}

}  // namespace lf
