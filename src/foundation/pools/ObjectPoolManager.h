// Pools that are found by their template, for objects that return themselves:
//
//   auto* spark = ObjectPoolManager::GetObjectPool(*sparkTemplate).ReUse<Spark>(position);
//   spark->RecoverSelf(0.5f);
#pragma once

#include "foundation/SceneSingleton.h"
#include "foundation/pools/PoolBase.h"

namespace lf {

class PoolableObject : public Component {
 public:
  // Of the pool that made this copy; 0 on a template.
  int poolKey = 0;

  void SetPoolKey(int key) { poolKey = key; }
  virtual void RecoverSelf();
  virtual void RecoverSelf(float delay);
  // After the copy has been switched off, and after it has been switched on.
  virtual void OnRecovery() {}
  virtual void OnReUse() {}
};

class nObjectPool : public PoolBase {
 public:
  static constexpr int kDefaultSize = 3;

  Ref<PoolableObject> poolableObject;
  // The template's instance id.
  int poolKey = 0;

  nObjectPool() : PoolBase(kDefaultSize) {}

  void Init(PoolableObject& obj, int size);
  void Init() { Init(*poolableObject, initailSize); }
  PoolableObject* NewOne();

  // Without a parent the copy goes to the top of the pool's scene.
  PoolableObject* ReUse(Vec3 position, Quat rotation = {}, SceneObject* parent = nullptr);
  // Null when the copy has no T.
  template <class T>
  T* ReUse(Vec3 position, Quat rotation = {}) {
    return ReUse(position, rotation)->GetComponent<T>();
  }

  // Ignores a copy that is idle already.
  void Recovery(PoolableObject& copy);
  // After `sec` seconds of game time.
  void Recovery(PoolableObject& copy, float sec) { StartRoutine(RecoverLater(&copy, sec)); }

  static void Describe(Type<nObjectPool>& t);

 private:
  void OnCreated() override;
  Component& MakeCopy() override { return *NewOne(); }
  Routine RecoverLater(Ref<PoolableObject> copy, float sec);
};

// Holds those pools for the whole game, so it is not placed in a scene.
class ObjectPoolManager : public SceneSingleton<ObjectPoolManager> {
 public:
  // For a template or for one of its copies. Makes the pool if there is none.
  static nObjectPool& GetObjectPool(PoolableObject& poolableObject);
  static nObjectPool& CreateNewObjectPool(PoolableObject& refIPoolable, int size);
};

}  // namespace lf
