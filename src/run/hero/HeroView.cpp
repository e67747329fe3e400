/*
 * Registers the view's fields by name and forwards requests to its particles, trails and
 * stage-dependent objects. The references are used without a null check, so they have to be
 * assigned before these methods run.
 */
#include "run/hero/HeroView.h"

#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "run/visuals/FlyingObjectTrailLine.h"
#include "run/visuals/MeshGhostShadow.h"

namespace lf {
namespace {
const RegisterTypes<HeroView> registered;
}

void HeroView::Describe(Type<HeroView>& t) {
  t.Field("attackPar", &HeroView::attackPar)
      .Field("criticalPar", &HeroView::criticalPar)
      .Field("ghostShadow", &HeroView::ghostShadow)
      .Field("rotateSensitivity", &HeroView::rotateSensitivity)
      .Field("rotateDamping", &HeroView::rotateDamping)
      .Field("rotateSmooth", &HeroView::rotateSmooth)
      .Field("uiTrail", &HeroView::uiTrail)
      .Field("gameTrail", &HeroView::gameTrail)
      .Field("hideOnSpecialStage", &HeroView::hideOnSpecialStage);
}

// Sets both trails on each call, so one is on and the other off. GetTrail maps the types in the
// same way.
void HeroView::SetTrailType(TrailType type) {
  gameTrail->Object().SetActive(type == TrailType::Game);
  uiTrail->Object().SetActive(type == TrailType::UI);
}

void HeroView::PlayCritParticle(Vec3 position) { criticalPar->PlayAt(position); }

void HeroView::PlayAttackParticle(Vec3 position) { attackPar->PlayAt(position); }

// Passing false hides the objects, despite the method's name.
void HeroView::SwitchHideOnSpecialStageObjsActive(bool isShow) {
  for (const Ref<SceneObject>& object : hideOnSpecialStage) object->SetActive(isShow);
}

}  // namespace lf
