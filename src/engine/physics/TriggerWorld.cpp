#include "engine/physics/TriggerWorld.h"

#include <algorithm>

#include "engine/app/Engine.h"

namespace lf {

TriggerWorld::TriggerWorld() {
  Engine::On(FramePhase::Physics).Add(this, [this] { Step(); });
}

void TriggerWorld::Add(Collider& collider) {
  collider.serial = ++lastSerial;
  bodies.push_back({&collider, collider.serial});
}

void TriggerWorld::Step() {
  std::erase_if(bodies, [](const Body& body) { return !body.IsCurrent(); });
  PlaceBodies();
  FindContacts();
  ReportContacts();
}

void TriggerWorld::PlaceBodies() {
  placed.clear();
  for (size_t i = 0; i < bodies.size(); ++i) {
    const TriggerShape shape = bodies[i].collider->Shape();
    const Rect bounds = shape.Bounds();
    // A body that a division by zero has flung away touches nothing, and would upset the sorting.
    if (std::isfinite(bounds.min.x + bounds.min.y)) placed.push_back({bounds.min, bounds.Max(), shape, i});
  }
}

// Sweeps upwards, since the field is far taller than it is wide.
void TriggerWorld::FindContacts() {
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.min.y < b.min.y; });
  contacts.clear();
  for (auto a = placed.begin(); a != placed.end(); ++a) {
    for (auto b = a + 1; b != placed.end() && b->min.y <= a->max.y; ++b) {
      if (IsContact(*a, *b)) contacts.push_back(std::minmax(a->body, b->body));
    }
  }
  std::sort(contacts.begin(), contacts.end());
}

// The shapes are tested before anything is read from the colliders: those reads wander through memory, and with
// hundreds of bodies they cost more than the arithmetic.
bool TriggerWorld::IsContact(const Placed& a, const Placed& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.shape.Overlaps(b.shape) && (Listens(a) || Listens(b)) &&
         &bodies[a.body].collider->Object() != &bodies[b.body].collider->Object();
}

// Searching the components for an interface is slow, and they seldom change.
bool TriggerWorld::Listens(const Placed& placedBody) {
  Body& body = bodies[placedBody.body];
  const SceneObject& object = body.collider->Object();
  if (body.listensAsOf != object.ComponentsVersion()) {
    body.listens = object.GetComponent<ITriggerListener>() != nullptr;
    body.listensAsOf = object.ComponentsVersion();
  }
  return body.listens;
}

void TriggerWorld::ReportContacts() {
  std::swap(touching, touchedBefore);
  touching.clear();
  for (const auto& [first, second] : contacts) {
    // Copies: a listener may enable colliders, which moves the list.
    const Body a = bodies[first];
    const Body b = bodies[second];
    touching.emplace_back(a.serial, b.serial);
    if (!std::binary_search(touchedBefore.begin(), touchedBefore.end(), touching.back())) {
      Tell(a, b, &ITriggerListener::OnTriggerEnter);
      Tell(b, a, &ITriggerListener::OnTriggerEnter);
    }
    Tell(a, b, &ITriggerListener::OnTriggerStay);
    Tell(b, a, &ITriggerListener::OnTriggerStay);
  }
}

// A collider that an earlier call of this step switched off is out of play at once.
void TriggerWorld::Tell(const Body& body, const Body& other, Hook hook) {
  if (!body.IsCurrent()) return;
  listeners.clear();
  for (const auto& component : body.collider->Object().Components()) listeners.push_back(component.get());
  for (Component* component : listeners) {
    auto* listener = dynamic_cast<ITriggerListener*>(component);
    if (!listener || !component->IsActiveAndEnabled() || !body.IsCurrent() || !other.IsCurrent()) continue;
    Guarded(component, [&] { (listener->*hook)(*other.collider); });
  }
}

}  // namespace lf
