#include "engine/scene/Scenes.h"

#include "engine/app/Engine.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/PerGame.h"
#include "engine/reflect/Type.h"
#include "engine/scene/ObjectLoader.h"
#include "engine/scene/World.h"
#include "engine/tasks/FrameBudget.h"

namespace lf {

class ObjectCloner {
 public:
  static SceneObject* Clone(const SceneObject& original, SceneObject* parent, const Vec3* position, Quat rotation) {
    ObjectCloner cloner;
    SceneObject& copy = cloner.CopyTree(original, parent ? *parent : World::Get().NewestScene());
    for (const auto& [from, to] : cloner.components) to.CopyFrom(from, cloner.clones);
    copy.name += "(Clone)";
    if (position) {
      copy.GetTransform().SetPosition(*position);
      copy.GetTransform().SetRotation(rotation);
    }
    copy.SetActive(original.IsActiveSelf());
    return &copy;
  }

 private:
  SceneObject& CopyTree(const SceneObject& original, SceneObject& parent) {
    // Taken first, because an object can be copied into itself.
    const std::vector<SceneObject*> children = original.Children();
    SceneObject& copy = parent.AddInactiveChild(original.name, original.FindRect() != nullptr);
    copy.tag = original.tag;
    copy.layer = original.layer;
    clones[&original] = &copy;

    for (const auto& component : original.Components()) {
      const AnyObject from = AnyObject::Of(*component);
      Component& to = component.get() == &original.GetTransform() ? copy.GetTransform()
                                                                  : copy.AttachSilently(Component::Create(*from.type));
      clones[component.get()] = &to;
      components.emplace_back(from, AnyObject::Of(to));
    }
    for (const SceneObject* child : children) {
      if (!clones.contains(child)) CopyTree(*child, copy).isActiveSelf = child->isActiveSelf;
    }
    return copy;
  }

  CloneMap clones;
  std::vector<std::pair<AnyObject, AnyObject>> components;
};

namespace {

// The members of a scene that is built over frames are read at each frame's end, so many a turn, for up to 5 ms of the
// player's frame; a stepped frame takes 750. The game scene's two thousand took 16 to 30 ms read at once, and its first
// 750 alone some 20 ms, which a frame of the splash, full of the cover coming in, had no room for. A turn that reads a
// prefab can take a few milliseconds by itself, so turns are small: with 8 ms and 50 members the frames that read took
// 10 ms for it, and some of them, with the cover's drawing, more than 33 ms in a window on two cores.
constexpr size_t kMembersPerTurn = 25;
constexpr double kSecondsPerFrame = 0.005;
constexpr int kTurnsPerSteppedFrame = 30;
// A scene built over frames shows this much progress once its objects are made, and grows to the most before it is
// whole: below 0.9, which a loading screen may take for loaded.
constexpr float kMadeProgress = 0.1f;
constexpr float kMostUnfinishedProgress = 0.85f;

struct LoadRequest {
  std::string name;
  bool replacesAll;
  bool isOverFrames = false;
  std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
};

// A scene on its way over several frames, whose objects exist and whose members are read a share at a time.
struct SteppedLoad {
  std::string name;
  std::shared_ptr<SceneLoad> load;
  SceneObject* scene = nullptr;
  ObjectLoader loader;
  FrameBudget budget{kSecondsPerFrame, kTurnsPerSteppedFrame};
  bool isRead = false;
};

struct SceneRequests {
  std::vector<LoadRequest> loads;
  std::vector<std::unique_ptr<SteppedLoad>> stepped;
};

void UnloadAll() {
  World& world = World::Get();
  const SceneObject& survivors = world.SurvivorRoot();
  for (const auto& scene : world.SceneRoots()) {
    if (scene.get() != &survivors) Destroy(scene.get());
  }
  world.FreeDestroyed();
}

void BuildScene(const std::string& name) {
  SceneObject& scene = World::Get().AddScene(name);
  try {
    ObjectLoader loader;
    loader.BuildInto(ContentFiles::Json("scenes/" + name), scene);
    loader.ReadMembers();
  } catch (const std::exception& error) {
    Log::Error("Cannot load the scene {}: {}", name, error.what());
    Destroy(&scene);
    return;
  }
  scene.SetActive(true);
}

// A scene that cannot be read is logged and never shown, as when it is built at once.
void GiveUp(SteppedLoad& stepped, const std::exception& error) {
  Log::Error("Cannot load the scene {}: {}", stepped.name, error.what());
  World::Get().DropUnfinishedScene(*stepped.scene);
  stepped.scene = nullptr;
  stepped.load->progress = 1.f;
}

void BeginOverFrames(SceneRequests& requests, const LoadRequest& request) {
  SteppedLoad& stepped = *requests.stepped.emplace_back(std::make_unique<SteppedLoad>());
  stepped.name = request.name;
  stepped.load = request.load;
  stepped.scene = &World::Get().AddUnfinishedScene(request.name);
  try {
    stepped.loader.BuildInto(ContentFiles::Json("scenes/" + request.name), *stepped.scene);
    stepped.load->progress = kMadeProgress;
  } catch (const std::exception& error) {
    GiveUp(stepped, error);
  }
}

// Answers true when the load has come to its end, whole or given up.
bool Advance(SteppedLoad& stepped) {
  if (!stepped.scene) return true;
  if (!stepped.isRead) {
    try {
      while (!stepped.isRead && stepped.budget.HasRoom()) {
        stepped.budget.Take([&] { stepped.isRead = stepped.loader.ReadSomeMembers(kMembersPerTurn); });
      }
    } catch (const std::exception& error) {
      GiveUp(stepped, error);
      return true;
    }
    const float share = stepped.isRead ? 1.f
                                       : static_cast<float>(stepped.loader.MembersRead()) /
                                             static_cast<float>(std::max<size_t>(1, stepped.loader.MembersToRead()));
    stepped.load->progress = kMadeProgress + (kMostUnfinishedProgress - kMadeProgress) * share;
    // Waking the scene's objects takes a frame's share of its own (the game scene's, 5 to 6 ms), so in the player's
    // game it waits for the next frame rather than come on top of the frame's last reading. Stepped frames keep to
    // their turns.
    if (!stepped.isRead || Engine::Options().isRealTime) return false;
  }
  World::Get().FinishScene(*stepped.scene);
  stepped.scene->SetActive(true);
  stepped.load->progress = 1.f;
  return true;
}

void DropAllStepped(SceneRequests& requests) {
  for (const auto& stepped : std::exchange(requests.stepped, {})) {
    if (stepped->scene) World::Get().DropUnfinishedScene(*stepped->scene);
    stepped->load->progress = 1.f;
  }
}

template <class Predicate>
SceneObject* FindActiveObject(Predicate predicate) {
  for (const Transform* transform : Scenes::FindComponents<Transform>()) {
    if (predicate(transform->Object())) return &transform->Object();
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const SceneLoad> Scenes::Load(std::string name) {
  return PerGame<SceneRequests>().loads.emplace_back(LoadRequest{std::move(name), true}).load;
}

std::shared_ptr<const SceneLoad> Scenes::LoadAdditive(std::string name) {
  return PerGame<SceneRequests>().loads.emplace_back(LoadRequest{std::move(name), false}).load;
}

std::shared_ptr<const SceneLoad> Scenes::LoadAdditiveOverFrames(std::string name) {
  return PerGame<SceneRequests>().loads.emplace_back(LoadRequest{std::move(name), false, true}).load;
}

void Scenes::Unload(std::string_view name) {
  for (const auto& scene : World::Get().SceneRoots()) {
    if (scene->name == name) Destroy(scene.get());
  }
  std::erase_if(PerGame<SceneRequests>().stepped, [&](const auto& stepped) {
    if (stepped->name != name) return false;
    if (stepped->scene) World::Get().DropUnfinishedScene(*stepped->scene);
    stepped->load->progress = 1.f;
    return true;
  });
}

bool Scenes::IsLoaded(std::string_view name) {
  return std::ranges::any_of(World::Get().SceneRoots(), [&](const auto& scene) { return scene->name == name; });
}

void Scenes::KeepAcrossScenes(SceneObject& object) { object.SetParent(&World::Get().SurvivorRoot()); }

std::vector<SceneObject*> Scenes::TopObjects() {
  std::vector<SceneObject*> tops;
  for (const auto& scene : World::Get().SceneRoots()) {
    for (SceneObject* top : scene->Children()) tops.push_back(top);
  }
  return tops;
}

Component* Scenes::FindComponent(const TypeInfo& type) {
  const SceneObject* holder = FindActiveObject([&](const SceneObject& object) { return object.GetComponent(type); });
  return holder ? holder->GetComponent(type) : nullptr;
}

SceneObject* Scenes::FindObject(std::string_view name) {
  return FindActiveObject([&](const SceneObject& object) { return object.name == name; });
}

SceneObject* Scenes::FindWithTag(std::string_view tag) {
  return FindActiveObject([&](const SceneObject& object) { return object.tag == tag; });
}

void Scenes::ApplyRequests() {
  SceneRequests& state = PerGame<SceneRequests>();
  // Those begun in an earlier frame take their next step; one begun in this frame takes its first below. Taken out
  // first, as the hooks of a scene that becomes whole may ask for loads.
  for (std::unique_ptr<SteppedLoad>& stepped : std::exchange(state.stepped, {})) {
    if (!Advance(*stepped)) state.stepped.push_back(std::move(stepped));
  }

  const std::vector<LoadRequest> requests = std::exchange(state.loads, {});
  for (auto request = requests.begin(); request != requests.end(); ++request) {
    // What a later request of the same frame would destroy at once is not worth building.
    if (std::ranges::none_of(request + 1, requests.end(), &LoadRequest::replacesAll)) {
      if (request->replacesAll) {
        DropAllStepped(state);
        UnloadAll();
      }
      if (request->isOverFrames) {
        BeginOverFrames(state, *request);
        continue;
      }
      BuildScene(request->name);
    }
    request->load->progress = 1.f;
  }
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
  return ObjectCloner::Clone(original, parent, nullptr, {});
}

SceneObject* Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
  return ObjectCloner::Clone(original, parent, &position, rotation);
}

Component* detail::SameComponentOn(const SceneObject& copy, const Component& original) {
  // Counted among those of its own class, because a creation hook may have added or removed others.
  const auto sameClass = [&](const SceneObject& object) {
    std::vector<Component*> components = object.GetComponents<Component>();
    std::erase_if(components, [&](Component* component) { return typeid(*component) != typeid(original); });
    return components;
  };
  const std::vector<Component*> originals = sameClass(original.Object());
  return sameClass(copy).at(std::ranges::find(originals, &original) - originals.begin());
}

}  // namespace lf
