// On the camera rig: shakes it, zooms the main camera and puts both back.
#pragma once

#include "engine/core/Enum.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class Camera;

struct CameraShakeData {
  float magnetude = 0.f;  // world units on each axis
  float duration = 0.f;
  float motion = 0.f;   // speed through the noise
  bool isSexy = false;  // slows down as it fades

  static void Describe(Type<CameraShakeData>& t);
};

class CameraController : public SceneSingleton<CameraController> {
 public:
  LF_NESTED_ENUM(ShakeStrengh, Slight, Medium, Hard, InShop, BossDie, MainSkill_C00);

  static constexpr float defaultFOV = 60.f;

  CameraShakeData shakeData_slight;
  CameraShakeData shakeData_medium;
  CameraShakeData shakeData_hard;
  CameraShakeData shakeData_inShop;
  CameraShakeData shakeData_bossDie;
  CameraShakeData shakeData_MainSkill_C00;

  static void Describe(Type<CameraController>& t);
  // Throws when there is none.
  static Camera& MainCamera();
  // Draws an extra camera into its texture, with the zoom that the main one has now.
  static void RenderLikeMainCamera(Camera& camera);

  void ShakeCamera(ShakeStrengh strengh);
  void SetFOV(float ratio);
  void ResetCamera();
  // Also ends the tweens of the rig's transform.
  void StopAndResetCamera();

 private:
  const CameraShakeData* PresetOf(ShakeStrengh strengh) const;

  std::vector<RoutineHandle> shakes;
};

}  // namespace lf
