// A pool of copies of one template. Copies stay below the pool's root while they are in use.
#pragma once

#include "foundation/pools/PoolBase.h"

namespace lf {

class ObjectPool : public PoolBase {
 public:
  Ref<SceneObject> templateObject;  // "template" in content

  ObjectPool() : PoolBase(20) {}

  void Init(SceneObject& obj, int size);
  void Init() { Init(*templateObject, initailSize); }

  // The copy is placed in the world, then switched on.
  SceneObject* ReUse(Vec3 position, Quat rotation = {});
  template <class T>
  T* ReUse(Vec3 position, Quat rotation = {}) {
    T* component = ReUse(position, rotation)->GetComponent<T>();
    if (!component) Throw("Object doesn't contain given Components");
    return component;
  }

  // Exactly once for each use: a copy that is returned twice is handed out twice.
  void Recovery(SceneObject& recovery) { Park(recovery.GetTransform()); }
  // After `sec` seconds of game time.
  void Recovery(SceneObject& recovery, float sec) { StartRoutine(RecoverLater(&recovery, sec)); }

  static void Describe(Type<ObjectPool>& t);

 private:
  void OnCreated() override;
  Component& MakeCopy() override;
  Routine RecoverLater(Ref<SceneObject> recovery, float sec);
};

}  // namespace lf
