/*
 * Turns changes of a component's switch, its object's activity and its removal into hook calls,
 * and runs its routines. SyncHooks compares the present state with what the component was last
 * told, so repeated calls are harmless and only the hooks that are owed run. It also stops the
 * routines once the object is inactive or the component removed.
 */
#include "engine/scene/Component.h"

#include "engine/core/PerGame.h"
#include "engine/core/Slabs.h"
#include "engine/reflect/Type.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineState.h"

namespace lf {

void Component::Describe(Type<Component>& t) {
  t.Property("enabled", &Component::IsEnabled, &Component::SetEnabled).Method("SetEnabled", &Component::SetEnabled);
}

std::unique_ptr<Component> Component::Create(const TypeInfo& type) {
  if (!type.IsA(TypeOf<Component>())) Throw<std::invalid_argument>("{} is not a component", type.name);
  return std::unique_ptr<Component>(static_cast<Component*>(type.Create().release()));
}

bool Component::IsA(const TypeInfo& type) const {
  const TypeInfo* own = TypeInfo::Find(typeid(*this));
  return own && own->IsA(type);
}

void Component::SetEnabled(bool enabled) {
  if (std::exchange(isEnabled, enabled) != enabled && object) SyncHooks();
}

void Component::SyncHooks() {
  if (creation == Creation::NotYet && object->IsActive() && !isRemoved) {
    // A hook that switches the component comes back in here: while this says UnderWay nothing is
    // created twice, and no enable or disable hook runs until OnCreated has returned.
    creation = Creation::UnderWay;
    Call(&Component::OnCreated);
    creation = Creation::Done;
  }
  if (!object->IsActive() || isRemoved) StopAllRoutines();

  const bool enabled = IsActiveAndEnabled();
  if (!enabled) World::Get().NoteLeaving();
  // The test of creation comes first so that wasToldEnabled stays untouched until the component
  // can be told. It changes before the hook runs, so a nested call sees the new state.
  if (creation != Creation::Done || std::exchange(wasToldEnabled, enabled) == enabled) return;
  if (enabled) World::Get().Schedule(*this);
  Call(enabled ? &Component::OnEnabled : &Component::OnDisabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->IsActive() || isRemoved) return {};
  if (routines) {
    std::erase_if(*routines, [](const RoutineHandle& handle) { return handle.IsDone(); });
  } else {
    routines = std::make_unique<std::vector<RoutineHandle>>();
  }
  auto state = std::allocate_shared<RoutineState>(Slabs::Allocator<RoutineState>(), this, std::move(routine), false);
  // Listed before its first step, which may already switch the object off.
  routines->emplace_back(state);
  return PerGame<RoutineScheduler>().Start(std::move(state));
}

void Component::StopAllRoutines() {
  if (!routines) return;
  // The list is emptied before the first Stop, so changes to it while a routine stops cannot
  // disturb this loop.
  for (const RoutineHandle& routine : std::exchange(*routines, {})) routine.Stop();
}

std::string Component::DebugName() const {
  return object ? Format("{} of {}", Tracked::DebugName(), object->Path()) : Tracked::DebugName();
}

}  // namespace lf
