/*
 * Holds an object's pose relative to its parent and derives world values from it on demand. The
 * local setters store a changed value and mark the cached matrix stale down the branch;
 * LocalToWorld rebuilds it at the next read, parents first. World setters convert their argument
 * into the parent's space and go through the local ones, so they share the same change test and
 * marking.
 */
#include "engine/scene/Transform.h"

#include <cstring>

#include <glm/gtc/quaternion.hpp>

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<Transform> registered;

// A scale of 0 loses the axis; it then keeps `fallback` and does not become infinite.
Vec3 Divide(Vec3 value, Vec3 scale, Vec3 fallback) {
  // With a fallback of 0, (6, 4, 2) divided by (2, 0, 1) gives (3, 0, 2).
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0.f ? value[axis] / scale[axis] : fallback[axis];
  return value;
}

void DescribeAxis(Type<Transform>& t, std::string_view name, int axis, Vec3 (Transform::*get)() const,
                  void (Transform::*set)(Vec3)) {
  t.Alias(
      name, [=](Transform& transform) { return (transform.*get)()[axis]; },
      [=](Transform& transform, float value) {
        // The setter takes a whole vector, so the other two axes are read back and passed on
        // unchanged.
        Vec3 vector = (transform.*get)();
        vector[axis] = value;
        (transform.*set)(vector);
      });
}

// Bit for bit, so that a sign of zero or a NaN still counts as a change. Many behaviours set the same pose at every
// frame, and an unchanged pose must not make the whole branch below it work its matrices out again.
template <class T>
bool IsSame(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void Transform::Describe(Type<Transform>& t) {
  // SetLocalScale is overloaded; the typed pointer picks the Vec3 version.
  void (Transform::*setScale)(Vec3) = &Transform::SetLocalScale;
  t.Property("pos", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("scale", &Transform::LocalScale, setScale)
      .Alias("euler", &Transform::LocalEuler, &Transform::SetLocalEuler)
      .Alias("angle", &Transform::LocalAngle, &Transform::SetLocalAngle);
  DescribeAxis(t, "x", 0, &Transform::LocalPosition, &Transform::SetLocalPosition);
  DescribeAxis(t, "y", 1, &Transform::LocalPosition, &Transform::SetLocalPosition);
  DescribeAxis(t, "z", 2, &Transform::LocalPosition, &Transform::SetLocalPosition);
  DescribeAxis(t, "scaleX", 0, &Transform::LocalScale, setScale);
  DescribeAxis(t, "scaleY", 1, &Transform::LocalScale, setScale);
}

void Transform::SetLocalPosition(Vec3 position) {
  if (IsSame(localPosition, position)) return;
  localPosition = position;
  MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (IsSame(localRotation, rotation)) return;
  localRotation = rotation;
  MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (IsSame(localScale, scale)) return;
  localScale = scale;
  MarkMoved();
}

float Transform::LocalAngle() const {
  // An angle of 270 becomes -90, while exactly 180 stays 180.
  const float degrees = LocalEuler().z;
  return degrees > 180.f ? degrees - 360.f : degrees;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const { return Parent() ? Parent()->Rotation() * localRotation : localRotation; }

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

// Multiplied axis by axis without regard to rotation, so under a turned, unevenly scaled parent it
// can differ from the scaling in the matrix.
Vec3 Transform::Scale() const { return Parent() ? Parent()->Scale() * localScale : localScale; }

const Mat4& Transform::LocalToWorld() const {
  if (isMatrixStale) {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    localToWorld = Mat4(Vec4(axes[0] * localScale.x, 0.f), Vec4(axes[1] * localScale.y, 0.f),
                        Vec4(axes[2] * localScale.z, 0.f), Vec4(localPosition, 1.f));
    // Reading the parent's matrix refreshes it first, so a fresh matrix never hangs below a stale
    // one. MarkMoved relies on this.
    if (const Transform* parent = Parent()) localToWorld = parent->LocalToWorld() * localToWorld;
    isMatrixStale = false;
  }
  return localToWorld;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1.f)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes the outermost ancestor first, then this object's position, rotation and scale, the
  // reverse of how the matrix applies them.
  const Vec3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
  return Divide(glm::inverse(localRotation) * (inParent - localPosition), localScale, Vec3(0.f));
}

Transform* Transform::Parent() const {
  const SceneObject* parent = Object().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Reattach(const Placement* world) {
  // Needed even if the local values stay the same: the setters below then return early, yet a new
  // parent changes the world matrix.
  MarkMoved();
  if (!world) return;
  SetPosition(world->position);
  SetRotation(world->rotation);
  // Out of a parent that is scaled to nothing, the object's own scale is all that is left to keep.
  const Vec3 scale = Parent() ? Divide(world->scale, Parent()->Scale(), localScale) : world->scale;
  // A world scale of 6 under a parent scaled by 2 is stored as 3.
  if (scale.x != 0.f && scale.y != 0.f) SetLocalScale(scale);
}

void Transform::MarkMoved() {
  // An already stale object has only stale descendants, so the walk can stop here and repeated
  // moves between two reads cost little.
  if (std::exchange(isMatrixStale, true)) return;
  const SceneObject& object = Object();
  for (int i = 0; i < object.ChildCount(); ++i) object.Child(i)->GetTransform().MarkMoved();
}

}  // namespace lf
