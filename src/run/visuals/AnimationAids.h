// Small components that animations and timelines call into, and two that hide a glitch in an object's first frame.
#pragma once

#include "engine/scene/Component.h"

namespace lf {

class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

// Two rings that close in on each other while something charges.
class FocusRing : public Component {
 public:
  Ref<SpriteRenderer> inRing;
  Ref<SpriteRenderer> outRing;
  Color outRingStartColor;
  Ref<ParticleSystem> releasePar;

  // 0 hides them; at 1 they meet.
  void UpdateRing(float ratio);
  void PlayReleasePar();

  static void Describe(Type<FocusRing>& t);
};

class SpecialSceneAnimeEffect : public Component {
 public:
  void ShakeCam();
  void ShakeCam_MainSkill_C00();
  void EnvironmentTrainsitionPlay();

  static void Describe(Type<SpecialSceneAnimeEffect>& t);
};

// Hides the renderer on its object until a figure has taken its first pose.
class DontShowFirstFrame : public Component {
  void OnStarted() override;
};

// Keeps a pooled trail from drawing a line from where it was last used.
class DontShowFirstFrame_Trail : public Component {
  void OnEnabled() override;
  Routine Restart(Ref<TrailRenderer> tRenderer);
};

}  // namespace lf
