/*
 * Hands out effect areas and takes them back, so that an area of the same id is used again instead
 * of being built anew. A request takes an idle area or copies the id's template, places it, resets
 * it and lists it as in use. The caller then gives it an owner and effects and activates it. When
 * its time is over, the area returns itself through RecoveryObject, which strips it and files it
 * under its id again.
 */
#include "effects/areas/ColliderTriggerManager.h"

#include <algorithm>

#include "effects/areas/EffectApplyCollider.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"

namespace lf {
namespace {
const RegisterTypes<ColliderTriggerManager> registered;
}

void ColliderTriggerManager::Describe(Type<ColliderTriggerManager>& t) {
  t.Field("deactiveTransform", &ColliderTriggerManager::deactiveTransform)
      .Field("activeTransform", &ColliderTriggerManager::activeTransform)
      .Field("colliderTriggerViewSetting", &ColliderTriggerManager::colliderTriggerViewSetting)
      .Field("spawnAtOtherPosActiveCondition", &ColliderTriggerManager::spawnAtOtherPosActiveCondition);
}

EffectApplyCollider& ColliderTriggerManager::TakeIdleArea(ColliderTriggerId id) {
  // The area returned last is taken first. Looking up an id that has no pool yet just makes an
  // empty one.
  if (auto& idle = objectIdPool[id]; !idle.empty()) {
    EffectApplyCollider& area = *idle.back();
    idle.pop_back();
    return area;
  }
  const auto setting = colliderTriggerViewSetting.find(id);
  if (setting == colliderTriggerViewSetting.end() || !setting->second)
    Throw("[ColliderTrigger] The area {} has no template", id);
  // The copy is made below the switched-off folder, so it stays idle until the request has placed
  // it. Its id must be set here, since the recovery finds both the template's scale and the right
  // pool by it.
  EffectApplyCollider& area = *Instantiate(*setting->second, deactiveTransform.Get());
  area.id = id;
  return area;
}

EffectApplyCollider& ColliderTriggerManager::RequestObject(ColliderTriggerId id, IEffectableObject& spawnTarget,
                                                           SceneObject* parent) {
  // Without a parent, the spawn target must also be a Component, or the cast throws std::bad_cast.
  // That happens before an area is taken, so the pool is unchanged.
  const Transform& place = parent ? parent->GetTransform() : dynamic_cast<Component&>(spawnTarget).GetTransform();
  EffectApplyCollider& area = TakeIdleArea(id);
  // Placed before it wakes up below its new parent, so that no trail or particle starts where it last was.
  Transform& transform = area.GetTransform();
  transform.SetPosition(place.Position());
  // Only a parent passes its rotation on. A free area starts unrotated, however its spawn target
  // is turned.
  transform.SetRotation(parent ? place.Rotation() : FromEuler({}));
  area.Object().SetParent(parent ? parent : activeTransform.Get());
  area.Init();
  usingList.push_back(&area);
  return area;
}

void ColliderTriggerManager::RecoveryObject(EffectApplyCollider& area) {
  // An area that is not in use is left alone. Filed twice, it would be handed out to two requests
  // at once.
  if (std::erase(usingList, &area) == 0) return;
  // An end task still waiting from this use compares this number and gives up.
  ++area.useNumber;
  area.isActive = false;
  area.SetEffects({});
  area.Object().SetParent(deactiveTransform.Get());
  // An owner that was squashed or grown while it carried the area must leave no mark on it.
  area.GetTransform().SetLocalScale(colliderTriggerViewSetting.at(area.id)->GetTransform().LocalScale());
  objectIdPool[area.id].push_back(&area);
  Log::Info("RecoveryObject : {}", area.Object().name);
}

void ColliderTriggerManager::RecoveryAllUsingObject() {
  // Runs over a copy, because each recovery erases from usingList. The final clear drops entries
  // whose reference is empty, which the loop skips.
  for (const Ref<EffectApplyCollider>& area : std::vector(usingList)) {
    if (area) RecoveryObject(*area);
  }
  usingList.clear();
}

IEffectableObject& ColliderTriggerManager::GetSpawnTarget(const EffectTriggerConditionInfo& trigger,
                                                          const EffectInfo& info) const {
  const auto& events = spawnAtOtherPosActiveCondition;
  const bool isAtTarget = std::find(events.begin(), events.end(), info.activeCondition) != events.end();
  // A listed event raised without a second party falls back to the owner.
  return isAtTarget && trigger.target ? *trigger.target : *trigger.owner;
}

std::string ColliderTriggerManager::GetInfo(const EffectInfo& info) {
  // The first parameter is the area id as a number: 5 means Frozen_Wave_M.
  if (info.parameters.empty()) return "這個type需要1個參數";
  return Format("Id = {}", static_cast<ColliderTriggerId>(info.parameters.front()));
}

}  // namespace lf
