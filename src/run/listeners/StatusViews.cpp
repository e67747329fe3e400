/*
 * Translates listener triggers into a status that is on or off, and the status into looks on the
 * body, its animator and extra parts. The base class matches a trigger against its two lists and
 * calls SetStatus, which each view forwards to its own setter. Some views also reapply their look
 * every frame, so changes made elsewhere to the same properties don't last. The drain view instead
 * runs tweens that switch it off again.
 */
#include "run/listeners/StatusViews.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "run/camera/ShaderPropertyIDManager.h"
#include "run/objects/StageObject.h"

namespace lf {
namespace {

// StageObjectStatusView is abstract and therefore not in this list.
const RegisterTypes<StageObjectSwitchObjectBehaviour, StageObjectShadowBehaviour, AngerStageObjectView,
                    BlockShieldStageObjectView, InvincibleStageObjectView, DrainStageObjectView>
    registered;

// A full pulse holds for 0.2 s, wobbles for 0.85 s and then fades for 0.7 s, 1.75 s in all.
constexpr float kDrainHoldSeconds = 0.2f;
constexpr float kDrainWobbleSeconds = 0.85f;
constexpr float kDrainFadeSeconds = 0.7f;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(isActive);
}

}  // namespace

void StageObjectStatusView::Describe(Type<StageObjectStatusView>& t) {
  using Self = StageObjectStatusView;
  t.Field("enableTrigger", &Self::enableTrigger).Field("disableTrigger", &Self::disableTrigger);
}

void StageObjectStatusView::On_StageObjectListenerTrigger(IStageObjectListenerTriggersType triggerType,
                                                          std::optional<float>) {
  if (std::count(enableTrigger.begin(), enableTrigger.end(), triggerType)) SetStatus(true);
  // Checked second, so a trigger that stands in both lists leaves the status off.
  if (std::count(disableTrigger.begin(), disableTrigger.end(), triggerType)) SetStatus(false);
}

// A status view on an object without a body is a setup error, and it is reported with the view's
// name instead of failing on a null pointer.
WorldRenderer& StageObjectStatusView::Body() {
  WorldRenderer* body = GetStageObject().BodyRenderer();
  if (!body) Throw("{} has no body to show its status on", DebugName());
  return *body;
}

Animator& StageObjectStatusView::BodyAnimator() {
  Animator* animator = GetStageObject().ViewAnimator();
  if (!animator) Throw("{} has no animator to show its status with", DebugName());
  return *animator;
}

void StageObjectSwitchObjectBehaviour::Describe(Type<StageObjectSwitchObjectBehaviour>& t) {
  using Self = StageObjectSwitchObjectBehaviour;
  t.Base<StageObjectStatusView>()
      .Field("shadowState", &Self::shadowState)
      .Field("switchObjsNormal", &Self::switchObjsNormal)
      .Field("switchObjsShadow", &Self::switchObjsShadow);
}

// Sets both lists on every call, even for an unchanged state, so the parts match again however
// they were left.
void StageObjectSwitchObjectBehaviour::SetShadow(bool state) {
  shadowState = state;
  SetAllActive(switchObjsNormal, !state);
  SetAllActive(switchObjsShadow, state);
}

void StageObjectShadowBehaviour::Describe(Type<StageObjectShadowBehaviour>& t) {
  using Self = StageObjectShadowBehaviour;
  t.Base<StageObjectStatusView>()
      .Field("shadowState", &Self::shadowState)
      .Field("normalColor", &Self::normalColor)
      .Field("shadowColor", &Self::shadowColor);
}

void StageObjectShadowBehaviour::SetShadow(bool state) {
  if (Body().material.color == ColorOf(state)) return;
  shadowState = state;
  RefreshColor();
}

void StageObjectShadowBehaviour::RefreshColor() { Body().material.color = ColorOf(shadowState); }

void AngerStageObjectView::Describe(Type<AngerStageObjectView>& t) {
  using Self = AngerStageObjectView;
  t.Base<StageObjectStatusView>().Field("angerObjs", &Self::angerObjs);
}

void AngerStageObjectView::SetAnger(bool state) {
  angerState = state;
  BodyAnimator().SetBool("isAngryMonster", true);
  // The blend picks the second pictures at 1 and the first ones at 0, without steps between; the
  // drain view fades the same value.
  Body().material.secondBlend = state ? 1.f : 0.f;
  BodyAnimator().SetTrigger(state ? "angry" : "sleep");
  SetAllActive(angerObjs, state);
}

void BlockShieldStageObjectView::Describe(Type<BlockShieldStageObjectView>& t) {
  using Self = BlockShieldStageObjectView;
  t.Base<StageObjectStatusView>()
      .Field("shield", &Self::shield)
      .Field("activePar", &Self::activePar)
      .Field("disactivePar", &Self::disactivePar);
}

void BlockShieldStageObjectView::SetInCondition(bool isOn) {
  // exchange returns the old state, so a particle plays only on a real change and a repeated
  // trigger stays quiet. The shield itself follows isBlockShield in OnFrame.
  if (std::exchange(isBlockShield, isOn) != isOn) (isOn ? activePar : disactivePar)->Play();
}

void InvincibleStageObjectView::Describe(Type<InvincibleStageObjectView>& t) {
  using Self = InvincibleStageObjectView;
  t.Base<StageObjectStatusView>()
      .Field("normalColor", &Self::normalColor)
      .Field("invincibleColor", &Self::invincibleColor)
      .Field("refraction", &Self::refraction)
      .Field("trailParticle", &Self::trailParticle)
      .Field("xSizeScaleWhileInvincible", &Self::xSizeScaleWhileInvincible)
      .Field("switchPar", &Self::switchPar);
}

void InvincibleStageObjectView::SetInCondition(bool isOn) {
  // Without this test a repeated trigger would replay the switch particle.
  if (std::exchange(isInvincible, isOn) == isOn) return;
  switchPar->Play();
  // Applied at once, so the look changes together with the particle and not at the next frame.
  RefreshColor();
}

void InvincibleStageObjectView::RefreshColor() {
  Body().material.color = isInvincible ? invincibleColor : normalColor;
  refraction->SetActive(isInvincible);
  trailParticle->SetActive(isInvincible);
  // Sets an absolute scale each frame: y and z become 1, and so does x outside the status. The
  // view transform can't hold another resting scale; that belongs on a parent or a child.
  GetStageObject().viewTransform->GetTransform().SetLocalScale(
      {isInvincible ? xSizeScaleWhileInvincible : 1.f, 1.f, 1.f});
}

void DrainStageObjectView::Describe(Type<DrainStageObjectView>& t) {
  using Self = DrainStageObjectView;
  t.Base<StageObjectStatusView>()
      .Field("drainScaleMultiplier", &Self::drainScaleMultiplier)
      .Field("oriScale", &Self::oriScale)
      .Field("htiParticle", &Self::htiParticle)
      .Field("healParticle", &Self::healParticle);
}

// Call it while the body is at rest. In the middle of a pulse it would store the swollen size, and
// each later pulse would return to that.
void DrainStageObjectView::SetOriscale() { oriScale = Body().GetTransform().LocalScale(); }

// Starts the pulse or lets it fade. It is reached from the triggers, from OnEnabled and from the
// end of the swell's own tween, so it has to work from whatever point the last pulse had reached.
void DrainStageObjectView::SetBlood(bool state) {
  bloodState = state;
  // Tweens left from an earlier pulse would go on writing the scale and the blend against the new
  // ones, and an old completion could end the new pulse early.
  scaleTween.Kill();
  blendTween.Kill();
  BodyAnimator().SetBool("isAngryMonster", state);
  if (state) {
    Swell();
  } else {
    // Starts from the present scale, so a pulse cut short shrinks from where it is. After a full
    // wobble the body is already at oriScale and only the blend still fades.
    scaleTween = TweenScale(Body().GetTransform(), oriScale, kDrainFadeSeconds).SetEase(Ease::InBounce);
    blendTween = ShaderPropertyIDManager::DoFloat(Body(), ShaderProperty::_SecTexBlend, 0.f, kDrainFadeSeconds);
  }
}

void DrainStageObjectView::Swell() {
  Body().material.secondBlend = 1.f;
  BodyAnimator().SetTrigger("angry");
  // Multiplies the stored resting size, not the present one, so pulses in quick succession don't
  // grow the body: at 1.5 it never starts above one and a half times its rest.
  Body().GetTransform().SetLocalScale(oriScale * drainScaleMultiplier);
  // The delay holds the swollen size before the elastic return. Completion calls SetBlood(false),
  // which fades the second pictures out, so the pulse needs no disabling trigger.
  scaleTween = TweenScale(Body().GetTransform(), oriScale, kDrainWobbleSeconds)
                   .SetEase(Ease::OutElastic)
                   .SetDelay(kDrainHoldSeconds)
                   .OnComplete({this, [this] { SetBlood(false); }});
  htiParticle->Play();
  healParticle->Play();
}

}  // namespace lf
