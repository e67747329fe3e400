#include "foundation/pools/ObjectPool.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"

namespace lf {
namespace {
const RegisterTypes<ObjectPool> registered;
}

void ObjectPool::Describe(Type<ObjectPool>& t) { t.Base<PoolBase>().Field("template", &ObjectPool::templateObject); }

void ObjectPool::OnCreated() {
  if (autoInit) Init();
}

void ObjectPool::Init(SceneObject& obj, int size) {
  templateObject = &obj;
  initailSize = size;
  Fill("Pool_" + obj.name);
}

SceneObject* ObjectPool::ReUse(Vec3 position, Quat rotation) {
  Component& copy = Take(position, rotation);
  PutInUse(copy);
  return &copy.Object();
}

Component& ObjectPool::MakeCopy() {
  SceneObject& copy = *Instantiate(*templateObject);
  copy.SetParent(poolRoot.Get());
  return copy.GetTransform();
}

Routine ObjectPool::RecoverLater(Ref<SceneObject> recovery, float sec) {
  co_await Seconds(sec);
  if (recovery) Recovery(*recovery);
}

}  // namespace lf
