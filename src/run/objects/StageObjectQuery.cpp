// The registry of the stage objects that are in play, kept by exact class so that a query walks only what it names.
#include <algorithm>

#include "engine/core/PerGame.h"
#include "engine/core/TypeName.h"
#include "run/objects/StageObject.h"

namespace lf {
namespace {

struct ClassList {
  std::type_index type;
  std::string name;
  // The registry outlives a reload of the scene, which leaves dead entries until the next run.
  std::vector<Ref<StageObject>> objects;

  // Dead entries don't count, so a list that holds nothing else is empty.
  bool IsEmpty() const {
    return std::none_of(objects.begin(), objects.end(), [](const Ref<StageObject>& object) { return object.Get(); });
  }
  void AppendTo(std::vector<StageObject*>& found) const {
    for (const Ref<StageObject>& object : objects) {
      if (object) found.push_back(object.Get());
    }
  }
};

// `exists` tells a registry that was never set up from one that merely holds no objects.
struct Registry {
  bool exists = false;
  // In the order in which they were first needed, which keeps a run repeatable.
  std::vector<ClassList> lists;

  // The pointer is good only until another list is added, since the vector may then move its
  // elements.
  ClassList* Find(std::type_index type) {
    const auto list = std::find_if(lists.begin(), lists.end(), [&](const ClassList& it) { return it.type == type; });
    return list != lists.end() ? &*list : nullptr;
  }
};

Registry& Query() { return PerGame<Registry>(); }

// Matches exact classes only, so naming a base class doesn't bring in objects of derived ones. A
// class named twice is walked once, at its first place, so no list is added twice. The result
// follows the order of `classes`, not distance.
std::vector<StageObject*> ObjectsOf(StageObject::Classes classes) {
  std::vector<StageObject*> found;
  for (auto type = classes.begin(); type != classes.end(); ++type) {
    const bool isRepeat = std::find(classes.begin(), type, *type) != type;
    if (const ClassList* list = Query().Find(*type); list && !isRepeat) list->AppendTo(found);
  }
  return found;
}

float DistanceOf(const StageObject& object, Vec3 from) { return Distance(object.GetTransform().Position(), from); }

}  // namespace

// Forgets every registered object, so it must run before the objects of the new run register.
void StageObject::InitStageObjectQuery() { Query() = {true, {}}; }

void StageObject::RegistStageObject(StageObject& object) {
  Query().exists = true;
  // Files the object under its dynamic type. Inside a base class constructor or destructor typeid
  // would name that base, so register and remove only while the object is whole.
  ClassList* list = Query().Find(typeid(object));
  if (!list) {
    list = &Query().lists.emplace_back(ClassList{typeid(object), TypeName(typeid(object)), {}});
    Log::Info("stageObjectQuery Add Key: {}", list->name);
  }
  list->objects.emplace_back(&object);
}

bool StageObject::RemoveStageObject(StageObject& object) {
  if (!Query().exists) {
    Log::Error("Remove Stage Object faild due to stageObjectQuery is null!!!");
    return false;
  }
  ClassList* list = Query().Find(typeid(object));
  // Drops every entry of the object, even if it was registered more than once. False means that it
  // wasn't listed.
  return list && std::erase(list->objects, &object) > 0;
}

// True also for classes that never had an object, and for an empty `classes`.
bool StageObject::IsStageObjectEmpty(Classes classes) {
  return std::all_of(classes.begin(), classes.end(), [](std::type_index type) {
    const ClassList* list = Query().Find(type);
    return !list || list->IsEmpty();
  });
}

bool StageObject::IsAllStageObjectEmpty() {
  return std::all_of(Query().lists.begin(), Query().lists.end(), std::mem_fn(&ClassList::IsEmpty));
}

std::vector<StageObject*> StageObject::GetAllStageObject() {
  std::vector<StageObject*> found;
  for (const ClassList& list : Query().lists) list.AppendTo(found);
  return found;
}

// The result says only that the registry exists; `found` is replaced and may be empty even on
// true. Objects that are no longer alive but still registered are included.
bool StageObject::TryGetStageObjectListOfType(std::vector<StageObject*>& found, Classes classes) {
  found = ObjectsOf(classes);
  return Query().exists;
}

// Unlike the list queries, true here means that a living object was found. At equal distances the
// one met first wins.
bool StageObject::TryGetStageObject_NearestFromPos(Vec3 position, StageObject*& found, Classes classes) {
  found = nullptr;
  for (StageObject* object : ObjectsOf(classes)) {
    if (object->isAlive && (!found || DistanceOf(*object, position) < DistanceOf(*found, position))) found = object;
  }
  return found != nullptr;
}

bool StageObject::TryGetStageObject_WithinCircle(Vec3 position, float range, std::vector<StageObject*>& found,
                                                 Classes classes) {
  found = ObjectsOf(classes);
  // Measures to the object's position, not to the edge of its collider, and leaves out the rim:
  // with a range of 3, an object exactly 3 away is dropped.
  std::erase_if(found, [&](StageObject* object) { return !object->isAlive || DistanceOf(*object, position) >= range; });
  return Query().exists;
}

void StageObject::BounceAllStageObject(float distance) {
  for (StageObject* object : GetAllStageObject()) object->BounceBack(distance, BounceBackType::None);
}

// Sets only the speed. An object that was falling still raises OnOwnerFallingEnd in its next
// StepBounce, provided that its movement speed isn't negative.
void StageObject::ResetAllBounceBack() {
  for (StageObject* object : GetAllStageObject()) object->bouncebackSpeed = 0.f;
}

void StageObject::LogStageObjectQuery() {
  std::string text = "[Log StageObjectQuery]";
  for (const ClassList& list : Query().lists) {
    std::vector<StageObject*> objects;
    list.AppendTo(objects);
    text += Format("\n{}[{}]", list.name, objects.size());
    for (size_t i = 0; i < objects.size(); ++i) text += Format("\n  [{}] {}", i, objects[i]->Object().name);
  }
  Log::Info("{}", text);
}

}  // namespace lf
