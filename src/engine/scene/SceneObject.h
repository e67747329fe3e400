// A node of the scene tree: a name, a Transform, other components and children. The tree owns it; keep a Ref to it.
// Nothing is freed before the frame's end, so a plain pointer is safe within one step.
#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Slabs.h"

namespace lf {

class Component;
class RectTransform;
class Transform;
class TypeInfo;
template <class T>
class Type;

// Whether a search also looks at switched-off objects.
enum class Search { ActiveOnly, IncludeInactive };
// What an object keeps when it gets a new parent.
enum class Keep { WorldPlacement, LocalPlacement };

class SceneObject final : public Tracked {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  // Without a parent it joins the scene that was loaded last.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  static SceneObject* CreateWithRect(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  // Side by side with the other objects, as components are with their kind: see Slabs.h.
  static void* operator new(size_t size) { return Slabs::Take(size); }
  static void operator delete(void* block, size_t size) noexcept { Slabs::Give(block, size); }

  Transform& GetTransform() const { return *transform; }
  // Null for an object that is not part of the UI.
  RectTransform* FindRect() const { return rect; }
  RectTransform& GetRect() const;

  // The object's own switch.
  bool IsActiveSelf() const { return isActiveSelf; }
  // Switched on, and so are all objects above it. A template is never active.
  bool IsActive() const { return isActive; }
  void SetActive(bool active);

  // Null at the top of a scene or template.
  SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
  // Becomes the last child. Null moves it to the top of its scene.
  void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPlacement);
  // Also true for the object itself.
  bool IsBelow(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject* Child(int index) const { return children.at(index).get(); }
  // A copy, so the children may be moved while it is walked.
  std::vector<SceneObject*> Children() const;
  // Names joined by "/"; empty is the object itself. Finds switched-off objects too.
  SceneObject* Find(std::string_view path);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  std::string Path() const;

  int InstanceId() const { return instanceId; }
  bool IsTemplate() const;
  // Destroy was called on it; it is still there until the frame's end.
  bool IsBeingDestroyed() const { return isBeingDestroyed; }
  // Frees at once a part of a template, with all below it: what a template holds never runs, so no hook is called.
  // A Ref to any of it is then empty.
  void FreeTemplatePart();

  // On an active object the creation and enable hooks have run when this returns.
  template <class T>
  T* AddComponent() {
    auto component = std::make_unique<T>();
    T* added = component.get();
    Attach(std::move(component));
    return added;
  }
  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  // Their lists, too, lie among their like: a frame reads them to find a transform's children and the hooks' owners.
  using ComponentList = std::vector<std::unique_ptr<Component>, Slabs::Allocator<std::unique_ptr<Component>>>;
  using ChildList = std::vector<std::unique_ptr<SceneObject>, Slabs::Allocator<std::unique_ptr<SceneObject>>>;

  // In the order in which they were added, the Transform first.
  const ComponentList& Components() const { return components; }
  // Changes whenever a component is added or removed, so that what was found among them can be kept meanwhile.
  uint64_t ComponentsVersion() const { return componentsVersion; }

  // T may be a base class or an interface. The single forms give null when there is none.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  Component* GetComponent(const TypeInfo& type) const;
  // Fails, naming the object, when there is none.
  template <class T>
  T& RequireComponent() const {
    T* found = GetComponent<T>();
    if (!found) ThrowMissingComponent(typeid(T));
    return *found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  // The object itself, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
    T* found = GetComponent<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) {
      if (children[i]->IsSearched(search)) found = children[i]->GetComponentInChildren<T>(search);
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> found;
    CollectInChildren(found, search);
    return found;
  }

  // The object itself, then upwards, whether switched on or not.
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !parent ? found : parent->GetComponentInParent<T>();
  }

  std::string DebugName() const override { return Path(); }
  static void Describe(Type<SceneObject>& t);

 private:
  friend class ObjectLoader;
  friend class ObjectCloner;
  friend class World;

  SceneObject(std::string name, bool hasRect);

  // Attaches a new object, switched off so that nothing hears of it before it is complete.
  SceneObject& AddInactiveChild(std::string childName, bool hasRect);
  void Attach(std::unique_ptr<Component> component);
  Component& AttachSilently(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();
  SceneObject& SceneRoot();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& changed);
  void NotifyChildrenChanged();
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  bool IsSearched(Search search) const { return isActiveSelf || search == Search::IncludeInactive; }

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& found, Search search) const {
    Collect(found);
    for (const auto& child : children) {
      if (child->IsSearched(search)) child->CollectInChildren(found, search);
    }
  }

  // Each scene, and the set of all templates, hangs below a hidden object; only those have no parent.
  SceneObject* parent = nullptr;
  ComponentList components;
  uint64_t componentsVersion = 0;
  ChildList children;
  Transform* transform = nullptr;
  RectTransform* rect = nullptr;
  int instanceId;
  bool isActiveSelf = false;
  bool isActive = false;
  bool isBeingDestroyed = false;
  bool isEnding = false;
};

// At the frame's end, with the children that it has by then. Null is ignored.
void Destroy(SceneObject* object);
void Destroy(SceneObject* object, float delaySeconds);
// It is disabled and leaves look-ups at once, and is freed at the frame's end.
void DestroyComponent(Component* component);

}  // namespace lf
