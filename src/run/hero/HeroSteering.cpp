/*
 * Moves the hero by pointer or by autopilot and tilts it as it moves. InputTask runs once per
 * frame: a held pointer leads to FollowPointer, otherwise AutoStep steers if auto mode is on, and
 * neither moves the hero while IsCanMoving is false. Both limit the speed by heroMaxXSpeed and
 * keep x inside the playfield. RotateByDelta works apart from them, from the change in position
 * since its last call, so it leans the hero whichever way it was moved.
 */
#include <glm/gtc/quaternion.hpp>

#include "app/SettingManager.h"
#include "data/GlobalGameSetting.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/hero/HeroView.h"
#include "run/items/ItemChest.h"
#include "run/items/ItemCoin.h"
#include "run/objects/MonsterBase.h"
#include "stage/stations/StageStations.h"

namespace lf {
namespace {

// What is left after `deltaTime` of something that keeps `share` of itself in each sixtieth of a second.
float Decay(float share, float deltaTime) { return std::pow(share, deltaTime * 60.f); }

// The comparison is strict, so of two objects at the same height the first one found stays.
void KeepHighest(std::optional<Vec3>& highest, Vec3 position) {
  if (!highest || position.y > highest->y) highest = position;
}

}  // namespace

bool Hero::IsInStationView() { return StageStations::IsAnyInStationView(); }

Hero::ControlSensitivity Hero::GetControlSensitivity() {
  return SettingManager::Instance().Sensetive() ? ControlSensitivity::Fast : ControlSensitivity::Medium;
}

// The setting is read on first use and then cached, so a changed setting takes effect only once
// moveSensitivity is emptied. The order of the factors has to follow the values of
// ControlSensitivity, which serve as the index.
float Hero::MoveSensitivity() {
  if (!moveSensitivity) {
    const std::array factors{sensitiveSlow, sensitiveMedium, sensitiveFast};
    moveSensitivity = factors[static_cast<size_t>(GetControlSensitivity())];
  }
  return *moveSensitivity;
}

Routine Hero::InputTask() {
  bool wasHeld = false;
  while (true) {
    // A press that began during a pause counts from the frame in which the run goes on.
    const bool isHeld = Input::IsPointerHeld();
    // WasPointerPressed catches a release and new press between two frames, where the pointer
    // looks held throughout and the old anchor would otherwise stay.
    if (isHeld && (!wasHeld || Input::WasPointerPressed())) mouseAnchor = Input::PointerViewportPosition();
    // Kept up to date even while the hero may not move, so a press made during that time keeps its
    // own anchor.
    wasHeld = isHeld;

    if (IsCanMoving()) {
      if (isHeld) {
        FollowPointer();
      } else if (isAuto) {
        AutoStep();
      }
    }
    co_await NextFrame();
  }
}

void Hero::FollowPointer() {
  const Vec3 target = GetInputMode() == InputMode::TouchAnchor ? TouchAnchorControl() : MouseControl();
  const Vec3 position = GetTransform().Position();
  // The limit holds for x and y separately, so a diagonal move can be faster than either. A speed
  // of 30 at 1/60 s allows 0.5 units on each axis.
  const float step = GlobalGameSetting::Instance().heroMaxXSpeed * Time::Delta();
  GetTransform().SetPosition(
      {MoveTowards(position.x, target.x, step), MoveTowards(position.y, target.y, step), target.z});
}

Vec3 Hero::MouseControl() {
  if (!screenRatio) screenRatio = Screen::Size().x / Screen::Size().y;
  const GlobalGameSetting& setting = GlobalGameSetting::Instance();
  const float offCentre = Input::PointerViewportPosition().x - setting.playerInputOffset.x;
  // The pointer's place maps directly to a place in the world, and the ratio adapts it to the
  // screen: twice the reference ratio doubles the reach.
  const float x = offCentre * MoveSensitivity() * (*screenRatio / kReferenceRatio);
  return {GamePlayController::GetConstrainedX_Clamp(x), setting.heroY, GetTransform().Position().z};
}

Vec3 Hero::TouchAnchorControl() {
  const GlobalGameSetting& setting = GlobalGameSetting::Instance();
  Vec2 drag = Input::PointerViewportPosition() - mouseAnchor;
  // Turns a share of the screen's height into a share of its width, so equal finger travel counts
  // the same both ways. At a ratio of 0.5, a drag over 0.1 of the height becomes 0.2.
  drag.y /= kReferenceRatio;
  // The drag is added to playerAnchor, not to where the hero stood, so a fresh press without any
  // drag aims at playerAnchor.
  const Vec2 target = Vec2(setting.playerAnchor) + drag * MoveSensitivity();
  return {GamePlayController::GetConstrainedX_Clamp(target.x),
          Clamp(target.y, setting.controlYLimit.x, setting.controlYLimit.y), 0.f};
}

void Hero::AutoStep() {
  const float deltaTime = Time::Delta();
  const float maxSpeed = GlobalGameSetting::Instance().heroMaxXSpeed;
  const Vec3 target = GetAutoTargetPos();
  const float x = GetTransform().Position().x;

  // Decay makes the loss independent of the frame rate: a share of 0.9 leaves 0.9 after 1/60 s and
  // 0.81 after 1/30 s.
  autoV *= Decay(autoDcc, deltaTime);
  // Close to the target no push is added and the speed just dies away, which keeps the hero from
  // jittering around it.
  if (std::abs(target.x - x) > autoThreshold * deltaTime) autoV += autoAcc * Sign(target.x - x) * deltaTime;
  autoV = Clamp(autoV, -maxSpeed, maxSpeed);
  GetTransform().SetPosition(GamePlayController::GetConstrainedPos_ClampX({x + autoV * deltaTime, target.y, target.z}));
}

// Aims under the highest vulnerable monster below heroY, or failing that the highest coin or chest
// there. If there are only monsters that are invincible or no longer below, it weaves from side to
// side on a sine; with nothing around it returns to the middle.
Vec3 Hero::GetAutoTargetPos() {
  const float heroY = GlobalGameSetting::Instance().heroY;
  std::optional<Vec3> monster;
  std::optional<Vec3> item;
  bool isThreatened = false;
  for (StageObject* object : StageObject::GetAllStageObject()) {
    const Vec3 position = object->GetTransform().Position();
    const bool isBelow = position.y < heroY;
    if (dynamic_cast<MonsterBase*>(object)) {
      if (isBelow && !object->IsInvincible()) {
        KeepHighest(monster, position);
      } else {
        isThreatened = true;
      }
    } else if (isBelow && (dynamic_cast<ItemCoin*>(object) || dynamic_cast<ItemChest*>(object))) {
      KeepHighest(item, position);
    }
  }

  Vec3 target(0.f, GetTransform().Position().y, 0.f);
  if (monster || item) {
    target.x = monster ? monster->x : item->x;
  } else if (isThreatened) {
    param += Time::Delta() * angleV;
    target.x = GamePlayController::GameSize().x * std::sin(param);
  }
  return target;
}

void Hero::RotateByDelta(float deltaTime) {
  if (!heroView) return;
  Transform& transform = GetTransform();
  const Vec3 position = transform.Position();
  // The angle gathers sideways movement and then shrinks. With the default view values, 0.1 units
  // in 1/60 s add about 20.8, of which damping leaves about 6.25.
  angle += heroView->rotateSensitivity * (position.x - previousPos.x) * deltaTime;
  angle *= Decay(heroView->rotateDamping, deltaTime);
  // The smoothing share is what stays of the old rotation, so 0.8 turns the hero a fifth of the
  // way in 1/60 s.
  const float blend = 1.f - Decay(heroView->rotateSmooth, deltaTime);
  transform.SetRotation(glm::slerp(transform.Rotation(), FromEuler({0.f, 0.f, angle}), blend));
  previousPos = position;
}

}  // namespace lf
