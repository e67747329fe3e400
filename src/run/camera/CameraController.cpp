/*
 * Moves the camera rig for shakes and changes the main camera's field of view for zooms. Running
 * shakes are kept in a list, so that a reset can stop them before it centres the rig. Zooms are
 * given as a ratio of the default field of view, and extra cameras copy the present value just
 * before they draw.
 */
#include "run/camera/CameraController.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "foundation/easing/PerlinShaker.h"

namespace lf {
namespace {

const RegisterTypes<CameraController> registered;

struct MainCameraCache {
  Ref<Camera> camera;
};

}  // namespace

void CameraShakeData::Describe(Type<CameraShakeData>& t) {
  t.Field("magnetude", &CameraShakeData::magnetude)
      .Field("duration", &CameraShakeData::duration)
      .Field("motion", &CameraShakeData::motion)
      .Field("isSexy", &CameraShakeData::isSexy);
}

void CameraController::Describe(Type<CameraController>& t) {
  t.Field("shakeData_slight", &CameraController::shakeData_slight)
      .Field("shakeData_medium", &CameraController::shakeData_medium)
      .Field("shakeData_hard", &CameraController::shakeData_hard)
      .Field("shakeData_inShop", &CameraController::shakeData_inShop)
      .Field("shakeData_bossDie", &CameraController::shakeData_bossDie)
      .Field("shakeData_MainSkill_C00", &CameraController::shakeData_MainSkill_C00)
      .Method("ShakeCamera", &CameraController::ShakeCamera)
      .Method("ResetCamera", &CameraController::ResetCamera);
}

Camera& CameraController::MainCamera() {
  Ref<Camera>& camera = PerGame<MainCameraCache>().camera;
  // Looked up again only while the kept reference is empty, so most calls need no search.
  if (!camera) camera = Camera::Main();
  if (!camera) Throw("There is no main camera");
  return *camera;
}

void CameraController::RenderLikeMainCamera(Camera& camera) {
  camera.fieldOfView = MainCamera().fieldOfView;
  camera.Render();
}

const CameraShakeData* CameraController::PresetOf(ShakeStrengh strengh) const {
  switch (strengh) {
    case ShakeStrengh::Slight: return &shakeData_slight;
    case ShakeStrengh::Medium: return &shakeData_medium;
    case ShakeStrengh::Hard: return &shakeData_hard;
    case ShakeStrengh::InShop: return &shakeData_inShop;
    case ShakeStrengh::BossDie: return &shakeData_bossDie;
    case ShakeStrengh::MainSkill_C00: return &shakeData_MainSkill_C00;
  }
  // Reached only by a value outside the enum; ShakeCamera then does nothing.
  return nullptr;
}

void CameraController::ShakeCamera(ShakeStrengh strengh) {
  const CameraShakeData* preset = PresetOf(strengh);
  if (!preset) return;
  // Finished shakes are dropped whenever a new one starts, so the list doesn't grow through a long
  // run. Those still running stay in it, and shakes may overlap.
  std::erase_if(shakes, [](const RoutineHandle& shake) { return shake.IsDone(); });
  shakes.push_back(PerlinShaker::ShakePosition(GetTransform(), Vec3(preset->magnetude), preset->duration,
                                               preset->motion, preset->isSexy, /*isIgnoreTimeScale=*/false));
}

// The ratio is always taken of the default and not of the present value, so repeated calls don't
// add up: 0.7 gives 42 each time and 1 gives 60.
void CameraController::SetFOV(float ratio) { MainCamera().fieldOfView = ratio * defaultFOV; }

void CameraController::ResetCamera() {
  // A shake takes its offset back when it ends, which after a reset would leave the rig off centre for good.
  for (const RoutineHandle& shake : std::exchange(shakes, {})) shake.Stop();
  SetFOV(1.f);
  GetTransform().SetLocalPosition(Vec3(0.f));
}

void CameraController::StopAndResetCamera() {
  // Tweens go first, because a zoom or a move still tied to the rig would undo the reset with its
  // next step.
  KillTweens(&GetTransform());
  ResetCamera();
}

}  // namespace lf
