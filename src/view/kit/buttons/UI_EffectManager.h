// The sparks of tapped buttons. One copy of each kind lies in front of all pages, and is moved to where it is needed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class ParticleSystem;

class UI_EffectManager : public SceneSingleton<UI_EffectManager> {
 public:
  LF_NESTED_ENUM(EffectType, None = -1, BtnA = 0, BtnB, BtnC, Circle, Square);

  void PlayEffect(EffectType effectType, Vec3 position, float scale);
  void PlayEffect(int index, Vec3 position, float scale);

  static void Describe(Type<UI_EffectManager>& t);

 protected:
  void OnStarted() override;

 private:
  Routine PlaySoon(Ref<ParticleSystem> particles);

  // Both by EffectType.
  std::vector<Ref<SceneObject>> effectParticle;
  std::vector<Ref<ParticleSystem>> runtimeEffectParticle;
  std::string AlwaysOnTopTransformPath;
};

}  // namespace lf
