// An effect area: a ring of fire, a frost wave, a boss's bullet. It attaches its effects to whatever it may touch.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "effects/EffectInfo.h"
#include "effects/IEffectableObject.h"
#include "effects/areas/ColliderTriggerId.h"
#include "engine/physics/Collider.h"
#include "run/GameplayUpdateReceiverBase.h"

namespace lf {

class EffectViewBase;
class StageObjectMovement;

class EffectApplyCollider : public GameplayUpdateReceiverBase, public ITriggerListener {
 public:
  LF_NESTED_ENUM(ApplyTargetType, None = 0, Owner = 1, Monster = 2, Hero = 4);
  LF_NESTED_ENUM(DeactiveTrigger, None = 0, OnTriggerHit = 1, OnTimeout = 2, OnEffectTrigger = 4);

  struct AudioInfo {
    ApplyTargetType triggerTarget = ApplyTargetType::None;
    std::string audioName;

    static void Describe(Type<AudioInfo>& t);
  };

  // From the template
  ApplyTargetType applyTargetType = ApplyTargetType::None;
  DeactiveTrigger deactiveTrigger = DeactiveTrigger::OnTimeout;
  std::vector<Ref<Collider>> colls;  // none: the one on this object
  std::vector<Ref<EffectViewBase>> effectViews;
  std::vector<AudioInfo> onApplyAudio;
  float disableColliderDelay = 0.5f;     // seconds until the timeout
  float destroyAfterDisableDelay = 0.f;  // seconds that the views get to fade
  float retriggerInterval = 1.f;         // seconds before the same object is affected again

  // Once it is dead the area flies on, but harms nobody.
  Ref<IEffectableObject> owner;
  ColliderTriggerId id{};

  static void Describe(Type<EffectApplyCollider>& t);

  void SetEffects(std::vector<EffectInfo> infos) { effects = std::move(infos); }
  void OnActive();
  void OnDeactive();
  // Goes back to the pool after its delay.
  void OnEnd();

  bool IsActive() const { return isActive; }
  bool IsReceiveEffectDeactiveTrigger() const;
  // Changes when the area goes back to the pool, so that whoever remembers one can tell whether it is still theirs.
  int UseNumber() const { return useNumber; }

  void OnGamePlayUpdate(float deltaTime) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  friend class ColliderTriggerManager;

  void Init();
  const std::vector<Ref<Collider>>& GetColls();
  bool PassesRetriggerGate(SceneObject& object);
  void ApplyTo(IEffectableObject& target, ApplyTargetType targetType);
  Routine EndTask(int use);

  std::vector<EffectInfo> effects;
  Ref<StageObjectMovement> stageObjectMovement;
  // The engine time of each object's last contact that counted; negative after its first.
  std::unordered_map<Ref<SceneObject>, float> ignoreList;
  float timeCounter = -1.f;
  int useNumber = 0;
  bool isActive = false;
  bool isHit = false;
};

LF_FLAG_OPERATORS(EffectApplyCollider::ApplyTargetType)
LF_FLAG_OPERATORS(EffectApplyCollider::DeactiveTrigger)

}  // namespace lf
