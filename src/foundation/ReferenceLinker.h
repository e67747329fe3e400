// Names the parts of a view, so that screen code finds them wherever the designer has put them. In content a link is an
// object's path, whose last name is the key, or a key and a path:
//
//   "ReferenceLinker": ["Icon", "Price/Text", ["Button", "."]]
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace lf {

class ContentNode;

class ReferenceLinker : public Component {
 public:
  struct PairStruct {
    std::string key;
    Ref<SceneObject> value;

    static PairStruct Read(const ContentNode& node);
    static void Describe(Type<PairStruct>& t);
  };

  struct ArrayDictionary {
    // -1 when the key is missing.
    static int GetKeyLoc(const std::vector<PairStruct>& refPair, std::string_view key);
    static void Set(std::vector<PairStruct>& refPair, std::string_view key, SceneObject* value);
    static bool Remove(std::vector<PairStruct>& refPair, std::string_view key);
  };

  // Remembers one component for each key, so it must stay off where a key is asked for two types.
  bool useCache = false;
  std::vector<PairStruct> data;

  // A missing key is an error, logged once, and gives null. The answer is remembered, whatever happens to `data`.
  SceneObject* Get(std::string_view key);
  SceneObject* operator[](std::string_view key) { return Get(key); }
  // Null, with an error, when the object has no T.
  template <class T>
  T* Get(std::string_view key) {
    return dynamic_cast<T*>(FindComponent(key, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
  }

  // For links that the caller cannot do without: these throw where Get gives null.
  SceneObject& Require(std::string_view key) { return OrFail(Get(key), key); }
  template <class T>
  T& Require(std::string_view key) {
    return OrFail(Get<T>(key), key);
  }

  bool Has(std::string_view key) const { return ArrayDictionary::GetKeyLoc(data, key) >= 0; }

  static void Describe(Type<ReferenceLinker>& t);

 private:
  Component* FindComponent(std::string_view key, bool (*fits)(Component*));
  Component* SearchComponent(const SceneObject& linked, std::string_view key, bool (*fits)(Component*)) const;

  template <class T>
  T& OrFail(T* found, std::string_view key) const {
    if (!found) Throw("{} cannot do without its link \"{}\"", Object().Path(), key);
    return *found;
  }

  std::map<std::string, Ref<Component>, std::less<>> componentCache;
  std::map<std::string, Ref<SceneObject>, std::less<>> gameObjectCache;
};

}  // namespace lf
