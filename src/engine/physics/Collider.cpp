/*
 * Places box and circle triggers in the world for TriggerWorld, which a collider joins when it is
 * enabled. Shapes are worked out from the transform at each call, so they follow the object
 * without being updated.
 */
#include "engine/physics/Collider.h"

#include "engine/core/PerGame.h"
#include "engine/physics/TriggerWorld.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

const RegisterTypes<BoxCollider, CircleCollider> registered;

}  // namespace

void Collider::Describe(Type<Collider>& t) { t.Field("offset", &Collider::offset); }

void Collider::OnEnabled() { PerGame<TriggerWorld>().Add(*this); }

void BoxCollider::Describe(Type<BoxCollider>& t) {
  t.Base<Collider>().Field("size", &BoxCollider::size).Shorthand("size");
}

TriggerShape BoxCollider::Shape() const {
  const Mat4& toWorld = GetTransform().LocalToWorld();
  // The first two columns are the object's axes with rotation and scale, so a turned box stays
  // turned. Width 2 at x scale 3 gives a half width of length 3.
  return {.center = Vec2(GetTransform().TransformPoint({offset, 0.f})),
          .halfWidth = Vec2(toWorld[0]) * size.x / 2.f,
          .halfHeight = Vec2(toWorld[1]) * size.y / 2.f};
}

void CircleCollider::Describe(Type<CircleCollider>& t) {
  t.Base<Collider>().Field("radius", &CircleCollider::radius).Shorthand("radius");
}

TriggerShape CircleCollider::Shape() const {
  const Mat4& toWorld = GetTransform().LocalToWorld();
  // The columns' lengths are the scales, whatever the rotation: radius 0.5 at scales 2 and 3 gives
  // 1.5.
  return {.center = Vec2(GetTransform().TransformPoint({offset, 0.f})),
          .radius = radius * std::max(Length(Vec3(toWorld[0])), Length(Vec3(toWorld[1])))};
}

}  // namespace lf
