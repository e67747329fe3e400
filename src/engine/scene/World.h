// The engine's side of the scene tree: it owns all objects, steps their components and frees what was destroyed.
// Game code uses Scenes.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace lf {

class World {
 public:
  static World& Get();

  int NextId() { return ++lastId; }

  // Hidden objects, each the parent of a scene's top objects and named for the scene.
  const std::vector<std::unique_ptr<SceneObject>>& SceneRoots() const { return scenes; }
  // The new scene is switched off, so that it can be filled before any hook runs.
  SceneObject& AddScene(std::string name);
  SceneObject& NewestScene();
  // A scene that is built over several frames is kept apart until it is whole: no search finds it, no new object lands
  // in it, and it is not among the scene roots. Finishing it makes it the newest scene, still switched off.
  SceneObject& AddUnfinishedScene(std::string name);
  void FinishScene(SceneObject& scene);
  // Frees it at once. Nothing in it has run, as it was never switched on.
  void DropUnfinishedScene(SceneObject& scene);
  SceneObject& SurvivorRoot();
  SceneObject& TemplateRoot();

  void Schedule(Component& component);
  // A component is no longer active and enabled, so it may be taken off the lists that step components.
  void NoteLeaving() { ++leavings; }
  // How many times that has happened: a list that was swept at the same count holds only components that still run.
  uint64_t Leavings() const { return leavings; }
  void RunFixedSteps() { RunSteps(Component::kFixedStep, &Component::OnFixedStep); }
  void RunFrameSteps() { RunSteps(Component::kFrame, &Component::OnFrame); }
  void RunLateSteps() { RunSteps(Component::kLateFrame, &Component::OnLateFrame); }
  void TellPause(bool isPaused);
  void TellFocus(bool hasFocus);
  void TellQuit();

  void QueueForDestruction(SceneObject& object);
  void Remove(Component& component);
  void FreeDestroyed();
  void DestroyAllScenes();

 private:
  std::unique_ptr<SceneObject> MakeRoot(std::string name);
  std::vector<Component*> ActiveComponents() const;
  void RunStartHooks();
  void RunSteps(Component::Step step, void (Component::*hook)());
  void End(SceneObject& object);
  void Free(SceneObject& object);

  int lastId = 0;
  std::unique_ptr<SceneObject> templates;
  std::vector<std::unique_ptr<SceneObject>> scenes;
  std::vector<std::unique_ptr<SceneObject>> unfinished;
  Ref<SceneObject> survivors;

  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> stepped[Component::kStepCount];
  uint64_t leavings = 0;
  uint64_t sweptAt[Component::kStepCount] = {};
  std::vector<Ref<SceneObject>> doomed;
  std::vector<std::unique_ptr<Component>> removed;
};

}  // namespace lf
