#include "foundation/pools/PoolBase.h"

#include "engine/reflect/Type.h"

namespace lf {

void PoolBase::Describe(Type<PoolBase>& t) {
  t.Field("initailSize", &PoolBase::initailSize)
      .Field("autoInit", &PoolBase::autoInit)
      .Field("stayTransform", &PoolBase::stayTransform);
}

void PoolBase::RecoveryAll() {
  // A copy's disable hook may take or return others.
  for (const Ref<Component>& copy : std::vector(inUse)) {
    if (std::erase(inUse, copy) == 0) continue;
    if (copy) {
      Park(*copy);
    } else {
      Log::Warning("{} 池內物件發生未回收就被刪除的情況", poolRoot->name);
    }
  }
}

void PoolBase::Fill(std::string rootName) {
  poolRoot = SceneObject::Create(std::move(rootName));
  poolRoot->SetParent(&Object(), stayTransform ? Keep::WorldPlacement : Keep::LocalPlacement);
  for (int i = 0; i < initailSize; ++i) Park(MakeCopy());
}

Component& PoolBase::Take(Vec3 position, Quat rotation) {
  Component* copy = nullptr;
  for (; !copy && !idle.empty(); idle.pop_front()) copy = idle.front().Get();
  if (!copy) copy = &MakeCopy();
  copy->GetTransform().SetPosition(position);
  copy->GetTransform().SetRotation(rotation);
  return *copy;
}

void PoolBase::PutInUse(Component& copy) {
  // Listed first: its enable hook may return it at once.
  inUse.emplace_back(&copy);
  copy.Object().SetActive(true);
}

void PoolBase::Park(Component& copy) {
  std::erase(inUse, &copy);
  idle.emplace_back(&copy);
  copy.Object().SetActive(false);
  if (copy.Object().Parent() != poolRoot.Get()) copy.Object().SetParent(poolRoot.Get());
}

bool PoolBase::IsIdle(const Component& copy) const { return std::find(idle.begin(), idle.end(), &copy) != idle.end(); }

}  // namespace lf
