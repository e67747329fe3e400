// Listeners that show a status on a stage object. They are looks only: the status itself is an effect with matching
// events. A status lasts into the object's next life, so a template names OnAfterInit in one of the two lists.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "run/objects/StageObjectListener.h"

namespace lf {

class Animator;
class ParticleSystem;
class WorldRenderer;

class StageObjectStatusView : public StageObjectListenerBase {
 public:
  std::vector<IStageObjectListenerTriggersType> enableTrigger;
  std::vector<IStageObjectListenerTriggersType> disableTrigger;  // has the last word

  static void Describe(Type<StageObjectStatusView>& t);
  void On_StageObjectListenerTrigger(IStageObjectListenerTriggersType triggerType, std::optional<float> value) override;

 protected:
  WorldRenderer& Body();
  Animator& BodyAnimator();

 private:
  virtual void SetStatus(bool isOn) = 0;
};

// Shows one of two sets of parts.
class StageObjectSwitchObjectBehaviour : public StageObjectStatusView {
 public:
  bool shadowState = false;
  std::vector<Ref<SceneObject>> switchObjsNormal;
  std::vector<Ref<SceneObject>> switchObjsShadow;

  static void Describe(Type<StageObjectSwitchObjectBehaviour>& t);
  void SetShadow(bool state);

 private:
  void SetStatus(bool isOn) override { SetShadow(isOn); }
};

// Keeps the body in one of two colours, whoever else tints it.
class StageObjectShadowBehaviour : public StageObjectStatusView {
 public:
  bool shadowState = false;
  Color normalColor;
  Color shadowColor{0.f, 0.f, 0.f, 0.3f};

  static void Describe(Type<StageObjectShadowBehaviour>& t);
  void SetShadow(bool state);

 private:
  void SetStatus(bool isOn) override { SetShadow(isOn); }
  void OnFrame() override { RefreshColor(); }
  void RefreshColor();
  Color ColorOf(bool state) const { return state ? shadowColor : normalColor; }
};

// An enraged body shows its parts' second pictures.
class AngerStageObjectView : public StageObjectStatusView {
 public:
  bool angerState = false;
  std::vector<Ref<SceneObject>> angerObjs;

  static void Describe(Type<AngerStageObjectView>& t);
  void SetAnger(bool state);

 private:
  void SetStatus(bool isOn) override { SetAnger(isOn); }
};

class BlockShieldStageObjectView : public StageObjectStatusView {
 public:
  bool isBlockShield = false;
  Ref<SceneObject> shield;
  Ref<ParticleSystem> activePar;
  Ref<ParticleSystem> disactivePar;

  static void Describe(Type<BlockShieldStageObjectView>& t);
  void SetInCondition(bool isOn);

 private:
  void SetStatus(bool isOn) override { SetInCondition(isOn); }
  void OnFrame() override { shield->SetActive(isBlockShield); }
};

// An invincible body is thin and pale.
class InvincibleStageObjectView : public StageObjectStatusView {
 public:
  bool isInvincible = false;
  Color normalColor;
  Color invincibleColor{0.9372549f, 0.7411765f, 1.f, 0.44705883f};
  Ref<SceneObject> refraction;
  Ref<SceneObject> trailParticle;
  float xSizeScaleWhileInvincible = 0.65f;
  Ref<ParticleSystem> switchPar;

  static void Describe(Type<InvincibleStageObjectView>& t);
  void SetInCondition(bool isOn);

 private:
  void SetStatus(bool isOn) override { SetInCondition(isOn); }
  void OnFrame() override { RefreshColor(); }
  void RefreshColor();
};

// A pulse that ends by itself: the body swells, shows its second pictures, and wobbles back.
class DrainStageObjectView : public StageObjectStatusView {
 public:
  bool bloodState = false;
  float drainScaleMultiplier = 1.5f;
  Vec3 oriScale{1.f};
  Ref<ParticleSystem> htiParticle;
  Ref<ParticleSystem> healParticle;

  static void Describe(Type<DrainStageObjectView>& t);
  void SetBlood(bool state);
  // Takes the body's present size as its resting one.
  void SetOriscale();

 private:
  void SetStatus(bool isOn) override { SetBlood(isOn); }
  void OnEnabled() override { SetBlood(false); }
  void Swell();

  Tween scaleTween;
  Tween blendTween;
};

}  // namespace lf
