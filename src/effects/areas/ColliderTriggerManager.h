// The pool of effect areas, by area id.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "effects/EffectInfo.h"
#include "effects/IEffectableObject.h"
#include "effects/areas/ColliderTriggerId.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class EffectApplyCollider;

class ColliderTriggerManager : public SceneSingleton<ColliderTriggerManager> {
 public:
  using ColliderTriggerId = lf::ColliderTriggerId;

  // Switched off, which is all that stops the idle areas below it.
  Ref<SceneObject> deactiveTransform;
  Ref<SceneObject> activeTransform;
  // The template of each id.
  std::map<ColliderTriggerId, Ref<EffectApplyCollider>> colliderTriggerViewSetting;
  // The events whose areas appear on the other party instead of the effect's owner.
  std::vector<ActiveCondition> spawnAtOtherPosActiveCondition;

  static void Describe(Type<ColliderTriggerManager>& t);
  void Init() {}

  // An inactive area on `parent`, or free where `spawnTarget` is. Give it an owner and effects, then call OnActive.
  // Throws for an id without a template.
  EffectApplyCollider& RequestObject(ColliderTriggerId id, IEffectableObject& spawnTarget,
                                     SceneObject* parent = nullptr);
  // Does nothing to an area that is back already.
  void RecoveryObject(EffectApplyCollider& area);
  void RecoveryAllUsingObject();
  const std::vector<Ref<EffectApplyCollider>>& UsingList() const { return usingList; }

  IEffectableObject& GetSpawnTarget(const EffectTriggerConditionInfo& trigger, const EffectInfo& info) const;
  // Which area an effect spawns, for designers.
  static std::string GetInfo(const EffectInfo& info);

 private:
  EffectApplyCollider& TakeIdleArea(ColliderTriggerId id);

  std::map<ColliderTriggerId, std::vector<Ref<EffectApplyCollider>>> objectIdPool;
  std::vector<Ref<EffectApplyCollider>> usingList;
};

}  // namespace lf
