/*
 * Keeps the tree of objects and its cached activity. Create makes an object switched off, links it
 * to its parent and only then switches it on, so hooks meet a finished object. Activity changes in
 * two passes: SpreadActivity updates the flags and collects the components affected, then
 * RefreshActivity syncs their hooks. A move takes the owning pointer out of one child list with
 * Detach and puts it into another, while Destroy leaves the object to World's queue.
 */
#include "engine/scene/SceneObject.h"

#include "engine/reflect/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace lf {
namespace {

const RegisterTypes<SceneObject> registered;

Routine DestroyLater(SceneObject& object, float delaySeconds) {
  co_await Seconds(delaySeconds);
  Destroy(&object);
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& t) {
  t.Field("tag", &SceneObject::tag)
      .Field("layer", &SceneObject::layer)
      .Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
      .Method("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string name, bool hasRect) : name(std::move(name)), instanceId(World::Get().NextId()) {
  // Attached without syncing hooks, since the object has no parent yet. It becomes the first
  // component, and rect is a second pointer to it, not another component.
  transform = static_cast<Transform*>(
      &AttachSilently(hasRect ? std::make_unique<RectTransform>() : std::make_unique<Transform>()));
  if (hasRect) rect = static_cast<RectTransform*>(transform);
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = (parent ? *parent : World::Get().NewestScene()).AddInactiveChild(std::move(name), false);
  // Under a switched-off parent the object stays inactive and no hooks are synced. This call is
  // also what tells the parent of its new child.
  object.SetActive(true);
  return &object;
}

SceneObject* SceneObject::CreateWithRect(std::string name, SceneObject* parent) {
  SceneObject& object = (parent ? *parent : World::Get().NewestScene()).AddInactiveChild(std::move(name), true);
  object.SetActive(true);
  return &object;
}

SceneObject& SceneObject::AddInactiveChild(std::string childName, bool hasRect) {
  SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName), hasRect));
  child.parent = this;
  // Needs the parent set: a RectTransform works out its rectangle from it.
  child.transform->Reattach(nullptr);
  return child;
}

RectTransform& SceneObject::GetRect() const {
  if (!rect) ThrowMissingComponent(typeid(RectTransform));
  return *rect;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(isActiveSelf, active) == active) return;
  RefreshActivity();
  if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::RefreshActivity() {
  // The whole subtree changes before any hook runs, so that a hook sees its children as they will be.
  std::vector<Component*> changed;
  SpreadActivity(changed);
  for (Component* component : changed) component->SyncHooks();
}

void SceneObject::SpreadActivity(std::vector<Component*>& changed) {
  const bool active = isActiveSelf && !isEnding && (!parent || parent->isActive);
  // An unchanged flag ends the walk, as nothing above the children differs for them. The new value
  // must be stored before the loop, because each child reads it through parent.
  if (std::exchange(isActive, active) == active) return;
  Collect(changed);
  for (const auto& child : children) child->SpreadActivity(changed);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (!newParent) newParent = &SceneRoot();
  // The same parent is no move, so the object keeps its place among its siblings.
  if (newParent == parent) return;
  if (newParent->IsBelow(*this)) Throw<std::logic_error>("{} cannot be put below itself", Path());

  // Taken before the move, while the old parent still determines it.
  const Transform::Placement placement = transform->WorldPlacement();
  SceneObject* oldParent = parent;
  // Detach finds the list through parent, so it has to run before parent changes.
  newParent->children.push_back(Detach());
  parent = newParent;
  transform->Reattach(keep == Keep::WorldPlacement ? &placement : nullptr);

  RefreshActivity();
  for (Component* component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
    component->Call(&Component::OnParentChanged);
  }
  oldParent->NotifyChildrenChanged();
  newParent->NotifyChildrenChanged();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto slot = parent->children.begin() + SiblingIndex();
  // Moved out first, or erase would free the object. parent is left as it was, and whoever drops
  // the result frees the subtree.
  std::unique_ptr<SceneObject> self = std::move(*slot);
  parent->children.erase(slot);
  return self;
}

void SceneObject::FreeTemplatePart() {
  if (!Parent() || !IsTemplate()) Throw<std::logic_error>("{} is not a part of a template", Path());
  SceneObject& oldParent = *parent;
  // Lives until the function returns, so the subtree is freed after the parent's components have
  // been told. The object itself is gone then.
  const std::unique_ptr<SceneObject> self = Detach();
  oldParent.NotifyChildrenChanged();
}

void SceneObject::NotifyChildrenChanged() {
  for (size_t i = 0; i < components.size(); ++i) components[i]->Call(&Component::OnChildrenChanged);
}

SceneObject& SceneObject::SceneRoot() { return parent ? parent->SceneRoot() : *this; }

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

bool SceneObject::IsTemplate() const { return IsBelow(World::Get().TemplateRoot()); }

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> copy;
  for (const auto& child : children) copy.push_back(child.get());
  return copy;
}

SceneObject* SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view first = path.substr(0, path.find('/'));
  // Without a slash the rest is empty: for "a", the start 2 is cut to 1. "a/b/c" leaves "b/c".
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  for (const auto& child : children) {
    // A namesake that lacks the rest of the path is passed over and the next one tried.
    if (SceneObject* found = child->name == first ? child->Find(rest) : nullptr) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  index = Clamp(index, 0, parent->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  std::unique_ptr<SceneObject> self = Detach();
  // The index counts in the list without the object: moving A to 2 in A, B, C first leaves B, C
  // and then gives B, C, A.
  parent->children.insert(parent->children.begin() + index, std::move(self));
  parent->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

Component* SceneObject::AddComponent(const TypeInfo& type) {
  std::unique_ptr<Component> component = Component::Create(type);
  Component* added = component.get();
  Attach(std::move(component));
  return added;
}

void SceneObject::Attach(std::unique_ptr<Component> component) { AttachSilently(std::move(component)).SyncHooks(); }

Component& SceneObject::AttachSilently(std::unique_ptr<Component> component) {
  component->object = this;
  component->instanceId = World::Get().NextId();
  // Lets a caller that kept the result of an earlier look-up see that it is outdated.
  ++componentsVersion;
  return *components.emplace_back(std::move(component));
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
  for (const auto& component : components) {
    if (component->IsA(type)) return component.get();
  }
  return nullptr;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
  Throw<std::logic_error>("{} has no {}", Path(), TypeName(type));
}

void Destroy(SceneObject* object) {
  if (object) World::Get().QueueForDestruction(*object);
}

void Destroy(SceneObject* object, float delaySeconds) {
  if (object) StartRoutineFor(object, DestroyLater(*object, delaySeconds));
}

void DestroyComponent(Component* component) {
  if (component) World::Get().Remove(*component);
}

}  // namespace lf
