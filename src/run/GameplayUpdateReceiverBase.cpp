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

void GameplayUpdateReceiverBase::OnEnabled() { RegistTask(GamePlayUpdate()); }

Routine GameplayUpdateReceiverBase::GamePlayUpdate() {
  while (true) {
    OnGamePlayUpdate(Routine::Delta());
    co_await NextFrame();
  }
}

}  // namespace lf
