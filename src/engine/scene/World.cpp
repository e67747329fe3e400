#include "engine/scene/World.h"

#include "engine/core/PerGame.h"
#include "engine/scene/Transform.h"

namespace lf {

namespace {

// The components started in one frame that the world keeps room for: a few new objects' worth.
constexpr size_t kUnstartedKept = 256;

}  // namespace

World& World::Get() { return PerGame<World>(); }

std::unique_ptr<SceneObject> World::MakeRoot(std::string name) {
  return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), false));
}

SceneObject& World::AddScene(std::string name) { return *scenes.emplace_back(MakeRoot(std::move(name))); }

SceneObject& World::NewestScene() {
  for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
    if (survivors != scene->get() && !(*scene)->isBeingDestroyed) return **scene;
  }
  SceneObject& unnamed = AddScene("");
  unnamed.SetActive(true);
  return unnamed;
}

SceneObject& World::AddUnfinishedScene(std::string name) { return *unfinished.emplace_back(MakeRoot(std::move(name))); }

void World::FinishScene(SceneObject& scene) {
  const auto found = std::ranges::find(unfinished, &scene, &std::unique_ptr<SceneObject>::get);
  if (found == unfinished.end()) Throw("the scene {} is not one that is being built", scene.name);
  scenes.push_back(std::move(*found));
  unfinished.erase(found);
}

void World::DropUnfinishedScene(SceneObject& scene) {
  std::erase_if(unfinished, [&](const auto& root) { return root.get() == &scene; });
}

SceneObject& World::SurvivorRoot() {
  if (!survivors) {
    survivors = &AddScene("Survivors");
    survivors->SetActive(true);
  }
  return *survivors;
}

SceneObject& World::TemplateRoot() {
  if (!templates) templates = MakeRoot("Templates");
  return *templates;
}

void World::Schedule(Component& component) {
  if (!component.isStarted) unstarted.emplace_back(&component);
  for (int step = 0; step < Component::kStepCount; ++step) {
    if (component.wantsStep[step] && !std::exchange(component.isListed[step], true)) {
      stepped[step].emplace_back(&component);
    }
  }
}

void World::RunStartHooks() {
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    if (component && component->IsActiveAndEnabled() && !std::exchange(component->isStarted, true)) {
      component->Call(&Component::OnStarted);
    }
  }
  unstarted.clear();
  // A burst of spawns grows the list far beyond what a frame needs; once it has passed, the room is let go.
  if (unstarted.capacity() > kUnstartedKept) {
    unstarted.shrink_to_fit();
    unstarted.reserve(kUnstartedKept);
  }
}

void World::RunSteps(Component::Step step, void (Component::*hook)()) {
  RunStartHooks();
  std::vector<Ref<Component>>& list = stepped[step];
  bool isGivenUp = false;
  // With thousands of components, neither the block that says whether one lives, nor the component, nor its object is
  // still in a cache from the last frame: each is asked for a few components before it is read, once what leads to it
  // has come.
  constexpr size_t kLifeAhead = 9;
  constexpr size_t kComponentAhead = 6;
  constexpr size_t kObjectAhead = 3;
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (i + kLifeAhead < count) __builtin_prefetch(list[i + kLifeAhead].Identity());
    if (i + kComponentAhead < count) __builtin_prefetch(list[i + kComponentAhead].Get());
    if (i + kObjectAhead < count) {
      if (const Component* ahead = list[i + kObjectAhead].Get()) __builtin_prefetch(&ahead->Object());
    }
    Component* component = list[i].Get();
    if (component && component->isStarted && component->IsActiveAndEnabled()) {
      component->Call(hook);
      isGivenUp |= !component->wantsStep[step];
    }
  }
  // Only a component that has left or has given up the step comes off the list. Sweeping reads every listed component
  // and its object once more, so it waits until one has.
  if (!isGivenUp && sweptAt[step] == leavings) return;
  sweptAt[step] = leavings;
  std::erase_if(list, [step](const Ref<Component>& listed) {
    Component* component = listed.Get();
    if (component) component->isListed[step] = component->wantsStep[step] && component->IsActiveAndEnabled();
    return !component || !component->isListed[step];
  });
}

std::vector<Component*> World::ActiveComponents() const {
  std::vector<Component*> components;
  for (const auto& scene : scenes) scene->CollectInChildren(components, Search::ActiveOnly);
  return components;
}

void World::TellPause(bool isPaused) {
  for (Component* component : ActiveComponents()) component->Call(&Component::OnAppPause, isPaused);
}

void World::TellFocus(bool hasFocus) {
  for (Component* component : ActiveComponents()) component->Call(&Component::OnAppFocus, hasFocus);
}

void World::TellQuit() {
  for (Component* component : ActiveComponents()) component->Call(&Component::OnAppQuit);
}

void World::QueueForDestruction(SceneObject& object) {
  if (object.IsTemplate()) Throw<std::logic_error>("{} is a template and cannot be destroyed", object.Path());
  if (!std::exchange(object.isBeingDestroyed, true)) doomed.emplace_back(&object);
}

void World::Remove(Component& component) {
  if (&component == &component.GetTransform()) Throw<std::logic_error>("An object cannot lose its Transform");
  if (std::exchange(component.isRemoved, true)) return;

  auto& components = component.Object().components;
  const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  removed.push_back(std::move(*slot));
  components.erase(slot);
  ++component.Object().componentsVersion;
  component.SyncHooks();
  component.Call(&Component::OnDestroyed);
}

void World::FreeDestroyed() {
  // Every hook runs before anything is freed, so objects that end together can still see one another. The hooks may
  // doom more.
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (SceneObject* object = doomed[i].Get()) End(*object);
  }
  removed.clear();
  for (const Ref<SceneObject>& object : std::exchange(doomed, {})) {
    if (object) Free(*object);
  }
}

void World::End(SceneObject& object) {
  object.isBeingDestroyed = true;
  object.isEnding = true;
  object.RefreshActivity();
  for (Component* component : object.GetComponents<Component>()) {
    if (!std::exchange(component->isRemoved, true)) component->Call(&Component::OnDestroyed);
  }
  for (SceneObject* child : object.Children()) {
    if (child->parent == &object) End(*child);
  }
}

void World::Free(SceneObject& object) {
  if (SceneObject* parent = object.parent) {
    object.Detach();
    if (!parent->isEnding) parent->NotifyChildrenChanged();
  } else {
    const auto slot = std::ranges::find(scenes, &object, &std::unique_ptr<SceneObject>::get);
    const std::unique_ptr<SceneObject> scene = std::move(*slot);
    scenes.erase(slot);
  }
}

void World::DestroyAllScenes() {
  // A hook may ask for a manager, which is then made anew.
  while (!scenes.empty()) {
    for (const auto& scene : scenes) QueueForDestruction(*scene);
    FreeDestroyed();
  }
  unfinished.clear();
  templates.reset();
}

}  // namespace lf
