#include "run/GameplayUpdateReceiverBase.h"

#include "run/GamePlayController.h"

namespace lf {

ResumableTask GameplayUpdateReceiverBase::RegistTask(ResumableTask task) {
  std::erase_if(tasks, [](const ResumableTask& held) { return held.IsFinished(); });
  GamePlayController::Instance().AddToUpdateExecuter(task);
  tasks.push_back(task);
  return task;
}

void GameplayUpdateReceiverBase::DisposeGamePlayUpdate() {
  for (const ResumableTask& task : std::exchange(tasks, {})) task.Dispose();
}

void GameplayUpdateReceiverBase::OnEnabled() {
  // A plain step, not a routine: hundreds of these run at every frame, and a coroutine's frame is one more read each.
  RegistTask(ResumableTask(
      this, [](void* self, float delta) { static_cast<GameplayUpdateReceiverBase*>(self)->OnGamePlayUpdate(delta); },
      this));
}

}  // namespace lf
