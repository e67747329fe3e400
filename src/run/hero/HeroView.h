// On the root of each character's view: the parts of its look that code switches or plays.
#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "foundation/TransformCacheBase.h"

namespace lf {

class ParticleSystem;
class MeshGhostShadow;
class FlyingObjectTrailLine;

class HeroView : public TransformCacheBase {
 public:
  LF_NESTED_ENUM(TrailType, Game, UI);

  Ref<ParticleSystem> attackPar;
  Ref<ParticleSystem> criticalPar;
  Ref<MeshGhostShadow> ghostShadow;
  // How the hero leans into a turn. The last two are the shares that are kept in a sixtieth of a second.
  float rotateSensitivity = 12500.f;
  float rotateDamping = 0.3f;
  float rotateSmooth = 0.8f;
  Ref<FlyingObjectTrailLine> uiTrail;
  Ref<FlyingObjectTrailLine> gameTrail;
  std::vector<Ref<SceneObject>> hideOnSpecialStage;  // hidden during a station's visit

  static void Describe(Type<HeroView>& t);

  void SetTrailType(TrailType type);
  const Ref<FlyingObjectTrailLine>& GetTrail(TrailType type) const {
    return type == TrailType::Game ? gameTrail : uiTrail;
  }
  void PlayCritParticle(Vec3 position);
  void PlayAttackParticle(Vec3 position);
  void SwitchHideOnSpecialStageObjsActive(bool isShow);
};

}  // namespace lf
