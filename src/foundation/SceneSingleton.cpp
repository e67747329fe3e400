#include "foundation/SceneSingleton.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"

namespace lf::detail {

Component* FindSingleton(const std::type_info& type, bool (*fits)(Component*)) {
  // One that is switched off, such as part of a hidden page, still serves better than a new and empty one.
  for (const Search search : {Search::ActiveOnly, Search::IncludeInactive}) {
    std::vector<Component*> found = Scenes::FindComponents<Component>(search);
    std::erase_if(found, std::not_fn(fits));
    if (found.empty()) continue;
    if (found.size() == 1) {
      Log::Info("[Singleton] {} was created", found.front()->DebugName());
    } else {
      Log::Error("[Singleton] {} already has {} in the scene", TypeName(type), found.size());
    }
    return found.front();
  }
  return nullptr;
}

Component* CreateSingleton(const std::type_info& type, Component* (*attach)(SceneObject&)) {
  SceneObject& host = *SceneObject::Create("Singleton_" + TypeName(type));
  Scenes::KeepAcrossScenes(host);
  Component* created = attach(host);
  Log::Warning("[Singleton] Use Lazy Initialization\n{} was created to live across scene loads", created->DebugName());
  return created;
}

}  // namespace lf::detail
