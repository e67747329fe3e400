// Base of everything that moves in a run. While it is enabled its step runs in the run's update executor, so a pause
// freezes it. An override of the enable or disable hook must call this one.
#pragma once

#include <vector>

#include "engine/tasks/TaskExecutor.h"
#include "foundation/TransformCacheBase.h"

namespace lf {

class GameplayUpdateReceiverBase : public TransformCacheBase {
 public:
  virtual void OnGamePlayUpdate(float /*deltaTime*/) {}

  // The task runs in the update executor from its next pass, until it ends or this object is disabled.
  ResumableTask RegistTask(ResumableTask task);
  void DisposeGamePlayUpdate();

 protected:
  void OnEnabled() override;
  void OnDisabled() override { DisposeGamePlayUpdate(); }

 private:
  std::vector<ResumableTask> tasks;
};

}  // namespace lf
