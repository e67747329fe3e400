// Finds the contacts between enabled colliders at each fixed step and reports them, in the order in which the colliders
// were enabled. Only the physics folder needs this.
#pragma once

#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace lf {

class TriggerWorld : public Tracked {
 public:
  TriggerWorld();

  void Add(Collider& collider);

 private:
  struct Body {
    Ref<Collider> collider;
    uint64_t serial;
    // Whether its object has a listener, as of that version of the object's components.
    bool listens = false;
    std::optional<uint64_t> listensAsOf;

    bool IsCurrent() const { return collider && collider->serial == serial; }
  };

  // A body as it stands at this step.
  struct Placed {
    Vec2 min;
    Vec2 max;
    TriggerShape shape;
    size_t body;
  };

  using Hook = void (ITriggerListener::*)(Collider&);

  void Step();
  void PlaceBodies();
  void FindContacts();
  bool Listens(const Placed& placedBody);
  bool IsContact(const Placed& a, const Placed& b);
  void ReportContacts();
  void Tell(const Body& body, const Body& other, Hook hook);

  std::vector<Body> bodies;  // by serial
  uint64_t lastSerial = 0;
  std::vector<std::pair<uint64_t, uint64_t>> touching;  // serials, sorted
  // These are kept only for their memory.
  std::vector<std::pair<uint64_t, uint64_t>> touchedBefore;
  std::vector<Placed> placed;
  std::vector<std::pair<size_t, size_t>> contacts;
  std::vector<Component*> listeners;
};

}  // namespace lf
