// An owner of effects: the hero or a stage object. The class that implements it is also Tracked.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace lf {

class SceneObject;
struct EffectInfo;

class IEffectableObject {
 public:
  virtual ~IEffectableObject() = default;

  // The owner is going away, and has the effect manager clean up after it.
  virtual void DestoryEffectableObject() = 0;
  // Where a view with that key is hung. Null when the place is not there now; the view then stays hidden.
  virtual SceneObject* GetEffectViewParent(const std::string& parentKey) = 0;
  virtual bool ApprovedAddEffect(const EffectInfo& info) = 0;
  virtual void OnEffectActive(const EffectInfo& info) = 0;
  virtual void OnEffectDeactive(const EffectInfo& info) = 0;
  virtual bool IsAlive() const = 0;

 private:
  friend class EffectManager;
  // Where the effect manager last found this owner's record: stage objects ask for their sums at every frame. A copy
  // is another owner and starts without one.
  struct FoundRecord {
    FoundRecord() = default;
    FoundRecord(const FoundRecord&) {}
    FoundRecord& operator=(const FoundRecord&) { return *this; }
    const void* record = nullptr;
    uint64_t version = 0;
  };
  mutable FoundRecord found;
};

// The two parties of an event: the object that it was raised on, and the other one if there is one.
struct EffectTriggerConditionInfo {
  Ref<IEffectableObject> owner{};
  Ref<IEffectableObject> target{};
};

}  // namespace lf
