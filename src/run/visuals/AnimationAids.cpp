/*
 * Gives animations simple methods to call for a charging ring, camera shakes and an environment
 * transition, and blanks renderers for one frame. The ring has no clock of its own: its look
 * follows from the ratio passed in. Both hiding components share one routine, and the trail wraps
 * it in a reset of its points.
 */
#include "run/visuals/AnimationAids.h"

#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "foundation/RoutineManager.h"
#include "run/camera/CameraController.h"
#include "stage/environment/EnvironmentManager.h"

namespace lf {
namespace {

const RegisterTypes<FocusRing, SpecialSceneAnimeEffect, DontShowFirstFrame, DontShowFirstFrame_Trail> registered;

constexpr float kOpenRingScale = 5.f;

// Switches the renderer on at the end whatever its state was before, so it does not suit one that
// should stay hidden.
Routine HideForAFrame(WorldRenderer& renderer) {
  renderer.SetEnabled(false);
  co_await NextFrame();
  renderer.SetEnabled(true);
}

}  // namespace

void FocusRing::Describe(Type<FocusRing>& t) {
  t.Field("inRing", &FocusRing::inRing)
      .Field("outRing", &FocusRing::outRing)
      .Field("outRingStartColor", &FocusRing::outRingStartColor)
      .Field("releasePar", &FocusRing::releasePar)
      .Method("UpdateRing", &FocusRing::UpdateRing)
      .Method("PlayReleasePar", &FocusRing::PlayReleasePar);
}

// Keeps no state, so the ratio may jump or run backwards. At 0.5 the outer ring has a scale of 3,
// halfway from 5 to 1, and a colour halfway to white.
void FocusRing::UpdateRing(float ratio) {
  // Only an exact 0 hides the rings; a tiny ratio already shows the outer one at nearly full size.
  inRing->SetEnabled(ratio != 0.f);
  outRing->SetEnabled(ratio != 0.f);
  outRing->GetTransform().SetLocalScale(Lerp(kOpenRingScale, 1.f, ratio));
  outRing->color = Lerp(outRingStartColor, Color::White(), ratio);
}

void FocusRing::PlayReleasePar() { releasePar->Play(); }

void SpecialSceneAnimeEffect::Describe(Type<SpecialSceneAnimeEffect>& t) {
  using E = SpecialSceneAnimeEffect;
  t.Method("ShakeCam", &E::ShakeCam)
      .Method("ShakeCam_MainSkill_C00", &E::ShakeCam_MainSkill_C00)
      .Method("EnvironmentTrainsitionPlay", &E::EnvironmentTrainsitionPlay);
}

void SpecialSceneAnimeEffect::ShakeCam() {
  CameraController::Instance().ShakeCamera(CameraController::ShakeStrengh::InShop);
}

void SpecialSceneAnimeEffect::ShakeCam_MainSkill_C00() {
  CameraController::Instance().ShakeCamera(CameraController::ShakeStrengh::MainSkill_C00);
}

void SpecialSceneAnimeEffect::EnvironmentTrainsitionPlay() {
  EnvironmentManager::Instance().PlayCurrentTransitionParticle();
}

void DontShowFirstFrame::OnStarted() { RoutineManager::Run(HideForAFrame(Object().RequireComponent<WorldRenderer>())); }

// Tied to enabling and not to the start, so that a trail taken from the pool again is reset again.
void DontShowFirstFrame_Trail::OnEnabled() { StartRoutine(Restart(&Object().RequireComponent<TrailRenderer>())); }

Routine DontShowFirstFrame_Trail::Restart(Ref<TrailRenderer> tRenderer) {
  // Emission stops before the clear, so that no new point is added at the old place, and resumes
  // only after the hidden frame, when the object has had time to reach its new one.
  tRenderer->emitting = false;
  tRenderer->Clear();
  co_await HideForAFrame(*tRenderer);
  tRenderer->emitting = true;
}

}  // namespace lf
