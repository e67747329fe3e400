/*
 * Holds tasks in a list whose slots keep their index while Resume walks it. Remove and Clear blank
 * slots instead of erasing them, and a blank slot counts as finished. The outermost Resume then
 * sweeps out blank and ended tasks together.
 */
#include "engine/tasks/TaskExecutor.h"

#include <algorithm>

#include "engine/core/Slabs.h"
#include "engine/tasks/RoutineState.h"

namespace lf {

ResumableTask::ResumableTask(Routine routine, Owner owner)
    : state(std::allocate_shared<RoutineState>(Slabs::Allocator<RoutineState>(), std::move(owner), std::move(routine),
                                               true)) {}

ResumableTask::ResumableTask(Owner owner, Step step, void* target)
    : state(std::allocate_shared<RoutineState>(Slabs::Allocator<RoutineState>(), std::move(owner), step, target)) {}

void ResumableTask::Resume(float delta) const {
  // The step may add or remove tasks and so move or blank this very handle. The copy keeps the
  // state alive until the step returns.
  if (const std::shared_ptr<RoutineState> held = state) held->Resume(delta);
}

void ResumableTask::FetchWhatItReads() const {
  if (state) state->FetchWhatItReads();
}

void ResumableTask::Dispose() const { RoutineHandle(state).Stop(); }

bool ResumableTask::IsFinished() const { return !state || state->IsDone(); }

ResumableTask TaskExecutor::Add(ResumableTask task) {
  if (!Contains(task)) tasks.push_back(task);
  return task;
}

void TaskExecutor::Remove(const ResumableTask& task) {
  if (const auto held = std::ranges::find(tasks, task); held != tasks.end()) *held = {};
}

bool TaskExecutor::Contains(const ResumableTask& task) const {
  return !task.IsFinished() && std::ranges::find(tasks, task) != tasks.end();
}

void TaskExecutor::Clear() {
  // The blank list has the same length, so a walk in progress keeps valid indices. The old handles
  // are released last, when the list is already in order.
  const std::vector<ResumableTask> dropped = std::exchange(tasks, std::vector<ResumableTask>(tasks.size()));
}

bool TaskExecutor::IsFinished() const { return std::ranges::all_of(tasks, &ResumableTask::IsFinished); }

void TaskExecutor::Resume(float delta) {
  ++resumeDepth;
  // With hundreds of tasks, what each reads has left the caches since the last frame.
  constexpr size_t kStateAhead = 8;
  constexpr size_t kReadsAhead = 4;
  for (size_t i = 0, count = tasks.size(); i < count && i < tasks.size(); ++i) {
    // At i = 4 this asks for the state of task 12, and the next line reads task 8's state, asked
    // for at i = 0.
    if (i + kStateAhead < tasks.size()) tasks[i + kStateAhead].FetchState();
    if (i + kReadsAhead < tasks.size()) tasks[i + kReadsAhead].FetchWhatItReads();
    tasks[i].Resume(delta);
  }
  if (--resumeDepth == 0) std::erase_if(tasks, [](const ResumableTask& task) { return task.IsFinished(); });
}

Routine TaskExecutor::RunToEnd() {
  // Tasks that all finish in the first resume cost no frame.
  for (Resume(Routine::Delta()); !IsFinished(); Resume(Routine::Delta())) co_await NextFrame();
}

}  // namespace lf
