#include "foundation/pools/ObjectPoolManager.h"

#include <unordered_map>

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"

namespace lf {
namespace {

const RegisterTypes<PoolableObject, nObjectPool> registered;

struct Pools {
  std::unordered_map<int, Ref<nObjectPool>> byKey;
};

}  // namespace

void PoolableObject::RecoverSelf() { ObjectPoolManager::GetObjectPool(*this).Recovery(*this); }

void PoolableObject::RecoverSelf(float delay) { ObjectPoolManager::GetObjectPool(*this).Recovery(*this, delay); }

void nObjectPool::Describe(Type<nObjectPool>& t) {
  t.Base<PoolBase>().Field("poolableObject", &nObjectPool::poolableObject);
}

void nObjectPool::OnCreated() {
  if (autoInit) Init();
}

void nObjectPool::Init(PoolableObject& obj, int size) {
  poolableObject = &obj;
  initailSize = size;
  poolKey = obj.InstanceId();
  Fill(Format("Pool_{}_{}", obj.Object().name, poolKey));
}

PoolableObject* nObjectPool::NewOne() {
  PoolableObject* copy = Instantiate(*poolableObject);
  copy->Object().SetParent(poolRoot.Get());
  copy->SetPoolKey(poolKey);
  return copy;
}

PoolableObject* nObjectPool::ReUse(Vec3 position, Quat rotation, SceneObject* parent) {
  auto& copy = static_cast<PoolableObject&>(Take(position, rotation));
  copy.Object().SetParent(parent);
  PutInUse(copy);
  copy.OnReUse();
  return &copy;
}

void nObjectPool::Recovery(PoolableObject& copy) {
  if (IsIdle(copy)) return;
  Park(copy);
  copy.OnRecovery();
}

Routine nObjectPool::RecoverLater(Ref<PoolableObject> copy, float sec) {
  co_await Seconds(sec);
  if (copy) Recovery(*copy);
}

nObjectPool& ObjectPoolManager::GetObjectPool(PoolableObject& poolableObject) {
  const int key = poolableObject.Object().IsTemplate() ? poolableObject.InstanceId() : poolableObject.poolKey;
  const auto& pools = PerGame<Pools>().byKey;
  const auto found = pools.find(key);
  if (found != pools.end() && found->second) return *found->second;
  return CreateNewObjectPool(poolableObject, nObjectPool::kDefaultSize);
}

nObjectPool& ObjectPoolManager::CreateNewObjectPool(PoolableObject& refIPoolable, int size) {
  nObjectPool* pool = Instance().Object().AddComponent<nObjectPool>();
  pool->Init(refIPoolable, size);
  Log::Info("[PoolManager][CreateNewPool] 創建新池: {}", pool->poolKey);
  PerGame<Pools>().byKey[pool->poolKey] = pool;
  return *pool;
}

}  // namespace lf
