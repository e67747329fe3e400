// What both kinds of pool do: keep idle copies switched off below a root object, hand out the oldest, and know which
// are in use. A pool grows without limit and never destroys a copy.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace lf {

class PoolBase : public Component {
 public:
  Ref<SceneObject> poolRoot;
  int initailSize;
  // Fill the pool when the component is created.
  bool autoInit = false;
  // The root stays at the world's origin rather than moving to the pool's object.
  bool stayTransform = true;

  // The number of idle copies.
  int Count() const { return static_cast<int>(idle.size()); }
  bool IsReachPoolMax() const { return idle.empty(); }
  // Takes back every copy in use, without its recovery hook.
  void RecoveryAll();

  static void Describe(Type<PoolBase>& t);

 protected:
  explicit PoolBase(int defaultSize) : initailSize(defaultSize) {}

  // Here a copy is known by one of its components.
  virtual Component& MakeCopy() = 0;
  void Fill(std::string rootName);
  Component& Take(Vec3 position, Quat rotation);
  void PutInUse(Component& copy);
  void Park(Component& copy);
  bool IsIdle(const Component& copy) const;

  // Ends the delayed recoveries.
  void OnDisabled() override { StopAllRoutines(); }

 private:
  std::deque<Ref<Component>> idle;
  // In the order in which they were taken, which keeps RecoveryAll repeatable.
  std::vector<Ref<Component>> inUse;
};

}  // namespace lf
