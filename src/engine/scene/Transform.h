// Where an object stands, relative to its parent. +x is right, +y up, +z away from the viewer.
#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Transform : public Component {
 public:
  Vec3 LocalPosition() const { return localPosition; }
  virtual void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  // About z, counter-clockwise, in -180..180.
  float LocalAngle() const;
  void SetLocalAngle(float degrees) { SetLocalEuler({0.f, 0.f, degrees}); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // In the world; for the UI that is screen pixels.
  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  // The product of the scales from here upwards.
  Vec3 Scale() const;

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Null at the top of a scene.
  Transform* Parent() const;

  static void Describe(Type<Transform>& t);

 protected:
  struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  // Takes account of a new parent, and moves to `world` if that is given.
  virtual void Reattach(const Placement* world);

 private:
  friend class SceneObject;

  Placement WorldPlacement() const { return {Position(), Rotation(), Scale()}; }
  void MarkMoved();

  Vec3 localPosition;
  Quat localRotation{1.f, 0.f, 0.f, 0.f};
  Vec3 localScale{1.f};
  mutable Mat4 localToWorld;
  // When set, it is set on all descendants too.
  mutable bool isMatrixStale = true;
};

}  // namespace lf
