// Loading scenes (content/scenes/NAME.json), finding objects in them, and copying templates into them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace lf {

struct SceneLoad {
  float progress = 0.f;
  bool IsDone() const { return progress >= 1.f; }
};

namespace Scenes {

// These three take effect at the frame's end, so the caller runs on. A scene that fails to load is logged.
// Load destroys all scenes first, but for the objects that are kept across scenes.
std::shared_ptr<const SceneLoad> Load(std::string name);
std::shared_ptr<const SceneLoad> LoadAdditive(std::string name);
// The same, for a scene too large to build in one frame: its objects are made at the end of this frame and their
// members read over the frames after it, for up to 8 ms of a player's frame and 750 of a stepped one, while the scene
// stays apart (no search finds it). Its
// hooks run only once the whole of it has been read, and the load's progress grows on the way there.
std::shared_ptr<const SceneLoad> LoadAdditiveOverFrames(std::string name);
void Unload(std::string_view name);
bool IsLoaded(std::string_view name);

// Moves the object out of its scene; it then lives until it is destroyed or the game ends.
void KeepAcrossScenes(SceneObject& object);

// The objects at the top of all scenes.
std::vector<SceneObject*> TopObjects();

// The searches below walk every scene; keep what they find.
template <class T>
std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
  std::vector<T*> found;
  for (const SceneObject* top : TopObjects()) {
    if (search == Search::ActiveOnly && !top->IsActive()) continue;
    for (T* component : top->GetComponentsInChildren<T>(search)) found.push_back(component);
  }
  return found;
}
template <class T>
T* FindComponent(Search search = Search::ActiveOnly) {
  const std::vector<T*> found = FindComponents<T>(search);
  return found.empty() ? nullptr : found.front();
}
// These three see active objects only.
Component* FindComponent(const TypeInfo& type);
SceneObject* FindObject(std::string_view name);
SceneObject* FindWithTag(std::string_view tag);

// The engine calls this at the frame's end; the game and the test driver also before the first frame.
void ApplyRequests();

}  // namespace Scenes

// Copies a template or a live object with its children and described members, keeping its local placement. References
// inside it point into the copy. Where the copy is active, its creation and enable hooks have run on return.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
// The same, at a place in the world that the hooks already see.
SceneObject* Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

namespace detail {
Component* SameComponentOn(const SceneObject& copy, const Component& original);
}

// Copies the component's object and gives the component's counterpart.
template <std::derived_from<Component> T>
T* Instantiate(const T& original, SceneObject* parent = nullptr) {
  return static_cast<T*>(detail::SameComponentOn(*Instantiate(original.Object(), parent), original));
}
template <std::derived_from<Component> T>
T* Instantiate(const T& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr) {
  return static_cast<T*>(
      detail::SameComponentOn(*Instantiate(original.Object(), position, rotation, parent), original));
}

}  // namespace lf
