/*
 * Resolves keys to linked objects and their components. Get looks a key up in `data` once and
 * answers from gameObjectCache afterwards; FindComponent builds on it and searches the object's
 * components, keeping the result only if `useCache` is set.
 */
#include "foundation/ReferenceLinker.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<ReferenceLinker> registered;
}

// A plain path serves as both parts: "Price/Text" gives the key "Text" and the object at the whole
// path.
ReferenceLinker::PairStruct ReferenceLinker::PairStruct::Read(const ContentNode& node) {
  if (node.IsString()) return {Strings::Split(node.AsString(), '/').back(), ReadAs<Ref<SceneObject>>(node)};
  auto [key, value] = ReadAs<std::pair<std::string, Ref<SceneObject>>>(node);
  return {std::move(key), std::move(value)};
}

void ReferenceLinker::PairStruct::Describe(Type<PairStruct>& t) {
  t.Field("key", &PairStruct::key).Field("value", &PairStruct::value);
}

// Of duplicate keys the first one counts, and Set changes only that one, whereas Remove takes out
// all of them.
int ReferenceLinker::ArrayDictionary::GetKeyLoc(const std::vector<PairStruct>& refPair, std::string_view key) {
  const auto found = std::ranges::find(refPair, key, &PairStruct::key);
  return found == refPair.end() ? -1 : static_cast<int>(found - refPair.begin());
}

void ReferenceLinker::ArrayDictionary::Set(std::vector<PairStruct>& refPair, std::string_view key, SceneObject* value) {
  if (const int index = GetKeyLoc(refPair, key); index >= 0) {
    refPair[index].value = value;
  } else {
    refPair.push_back({std::string(key), value});
  }
}

bool ReferenceLinker::ArrayDictionary::Remove(std::vector<PairStruct>& refPair, std::string_view key) {
  return std::erase_if(refPair, [&](const PairStruct& pair) { return pair.key == key; }) > 0;
}

void ReferenceLinker::Describe(Type<ReferenceLinker>& t) {
  t.Field("useCache", &ReferenceLinker::useCache).Field("data", &ReferenceLinker::data).Shorthand("data");
}

SceneObject* ReferenceLinker::Get(std::string_view key) {
  auto cached = gameObjectCache.find(key);
  if (cached == gameObjectCache.end()) {
    const int index = ArrayDictionary::GetKeyLoc(data, key);
    if (index < 0) Log::Error("Can not get GameObject with key({}) in [{}].", key, Object().name);
    // A miss is stored as an empty reference, which keeps the error from being logged again.
    cached = gameObjectCache.emplace(key, index < 0 ? Ref<SceneObject>() : data[index].value).first;
  }
  return cached->second.Get();
}

Component* ReferenceLinker::FindComponent(std::string_view key, bool (*fits)(Component*)) {
  const SceneObject* linked = Get(key);
  if (!linked) return nullptr;
  if (!useCache) return SearchComponent(*linked, key, fits);

  auto cached = componentCache.find(key);
  // A failed search is remembered as null too. Without the cache, each call searches again and
  // logs its failure again.
  if (cached == componentCache.end()) cached = componentCache.emplace(key, SearchComponent(*linked, key, fits)).first;
  return cached->second.Get();
}

// Looks only at the linked object itself, not at its children, and takes the first component that
// fits.
Component* ReferenceLinker::SearchComponent(const SceneObject& linked, std::string_view key,
                                            bool (*fits)(Component*)) const {
  for (const auto& component : linked.Components()) {
    if (fits(component.get())) return component.get();
  }
  Log::Error("Can not get Component with key({}) in [{}].", key, Object().name);
  return nullptr;
}

}  // namespace lf
