// Base of everything that gives a scene object its behaviour. An exception in a hook is logged and ends only that call.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Slabs.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Routine.h"

namespace lf {

class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // From a slab for the size of the component's own type: see Slabs.h.
  static void* operator new(size_t size) { return Slabs::Take(size); }
  static void operator delete(void* block, size_t size) noexcept { Slabs::Give(block, size); }

  // Not yet usable in the constructor.
  SceneObject& Object() const { return *object; }
  Transform& GetTransform() const { return object->GetTransform(); }
  RectTransform& GetRect() const { return object->GetRect(); }
  int InstanceId() const { return instanceId; }
  bool IsA(const TypeInfo& type) const;

  // The component's own switch.
  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return isEnabled && !isRemoved && object->IsActive(); }

  template <class T>
  T* GetComponent() const {
    return object->GetComponent<T>();
  }
  template <class T>
  T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
    return object->GetComponentInChildren<T>(search);
  }
  template <class T>
  T* GetComponentInParent() const {
    return object->GetComponentInParent<T>();
  }

  // Runs at once up to its first wait and gives no handle if it ended there. It ends when the object is switched off
  // or destroyed; on an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  std::string DebugName() const override;

  using DescribedRoot = Component;
  static void Describe(Type<Component>& t);

 protected:
  // When the object is first active, even if this component is disabled. Parents come before children.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first step, when everything made in the same call has been created.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  // The rest are called only after OnCreated.
  virtual void OnDestroyed() {}
  // This object or one above it was given another parent.
  virtual void OnParentChanged() {}
  // A child came, went, changed its place in the order, or was switched on or off.
  virtual void OnChildrenChanged() {}
  // The size or pivot of the object's RectTransform changed.
  virtual void OnRectChanged() {}
  virtual void OnAppPause(bool /*isPaused*/) {}
  virtual void OnAppFocus(bool /*hasFocus*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class ObjectCloner;
  friend class ObjectLoader;
  friend class RectTransform;
  friend class SceneObject;
  friend class World;

  enum Step { kFixedStep, kFrame, kLateFrame, kStepCount };
  enum class Creation : uint8_t { NotYet, UnderWay, Done };

  // Called while active and enabled. These versions take the component off their list, so that a hook which is not
  // overridden costs nothing; they are private so that no override calls them.
  virtual void OnFixedStep() { wantsStep[kFixedStep] = false; }
  virtual void OnFrame() { wantsStep[kFrame] = false; }
  virtual void OnLateFrame() { wantsStep[kLateFrame] = false; }

  static std::unique_ptr<Component> Create(const TypeInfo& type);
  // Calls whichever of the creation, enable and disable hooks are owed.
  void SyncHooks();

  template <class... Args>
  void Call(void (Component::*hook)(Args...), Args... args) {
    if (creation == Creation::NotYet) return;
    try {
      (this->*hook)(args...);
    } catch (const std::exception& error) {
      Log::Exception(error, this);
    }
  }

  SceneObject* object = nullptr;
  // Made by the first routine: most components never start one, and a monster has dozens of components.
  std::unique_ptr<std::vector<RoutineHandle>> routines;
  int instanceId = 0;
  Creation creation = Creation::NotYet;
  bool isEnabled = true;
  bool wasToldEnabled = false;
  bool isStarted = false;
  bool isRemoved = false;
  bool wantsStep[kStepCount] = {true, true, true};
  bool isListed[kStepCount] = {};
};

}  // namespace lf
