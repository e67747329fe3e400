// Trigger shapes in the plane of play. They push nothing: at each fixed step they only tell who touches whom.
#pragma once

#include <cstdint>

#include "engine/physics/TriggerShape.h"
#include "engine/scene/Component.h"

namespace lf {

class Collider;

// Implemented by an enabled component on a collider's own object. Colliders of one object ignore each other.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;

  // At the first step of a contact. Switching either collider off and on makes it a new contact.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // At every step of a contact, the first included.
  virtual void OnTriggerStay(Collider& /*other*/) {}
};

class Collider : public Component {
 public:
  Vec2 offset{0.f};  // local units

  static void Describe(Type<Collider>& t);

  // Both in the world, as the object stands now, whether enabled or not.
  virtual TriggerShape Shape() const = 0;
  Rect Bounds() const { return Shape().Bounds(); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override { serial = 0; }

 private:
  friend class TriggerWorld;

  uint64_t serial = 0;  // new at each enabling; 0 while disabled
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1.f};

  static void Describe(Type<BoxCollider>& t);
  TriggerShape Shape() const override;
};

// Stays round: an uneven scale counts with its larger axis.
class CircleCollider : public Collider {
 public:
  float radius = 0.5f;

  static void Describe(Type<CircleCollider>& t);
  TriggerShape Shape() const override;
};

}  // namespace lf
