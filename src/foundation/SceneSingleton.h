// Base of the game's managers: `class ChestSystem : public SceneSingleton<ChestSystem>`. One that is placed in a scene
// ends with that scene, and the next scene's takes over. One that is asked for while no scene has it is made on the
// spot and lives for the rest of the game.
#pragma once

#include <typeinfo>

#include "engine/core/PerGame.h"
#include "engine/scene/Component.h"

namespace lf {

namespace detail {
Component* FindSingleton(const std::type_info& type, bool (*fits)(Component*));
Component* CreateSingleton(const std::type_info& type, Component* (*attach)(SceneObject&));
}  // namespace detail

template <class T>
class SceneSingleton : public Component {
 public:
  // Main thread only: hand a worker thread the instance itself.
  static T& Instance() {
    if (T* existing = Existing()) [[likely]]
      return *existing;
    const auto attach = [](SceneObject& host) -> Component* { return host.AddComponent<T>(); };
    T* created = static_cast<T*>(detail::CreateSingleton(typeid(T), attach));
    PerGame<Slot>().instance = created;
    return *created;
  }

  // Null where Instance would make one. For code that runs while a scene is torn down: a manager made then would
  // stand in the way of the next scene's.
  static T* Existing() {
    Ref<T>& instance = PerGame<Slot>().instance;
    if (!instance) [[unlikely]] {
      const auto fits = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
      instance = static_cast<T*>(detail::FindSingleton(typeid(T), fits));
    }
    return instance.Get();
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace lf
