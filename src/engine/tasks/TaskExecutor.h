// Routines that run on somebody's own clock. An executor that is not resumed freezes its tasks, which is how a run
// pauses.
#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/Routine.h"

namespace lf {

// A shared handle: copies are the same task. It runs only when it is resumed, by an executor or by hand, and may be
// dropped while it waits.
class ResumableTask {
 public:
  // No task; counts as finished.
  ResumableTask() = default;
  ResumableTask(Routine routine, Owner owner = Owner::Forever());
  // Calls `step` with `target` once at each resume, until it is disposed, its owner ends or the step throws: the same
  // as a routine that calls it and waits for the next frame, without a coroutine's frame to resume.
  using Step = void (*)(void* target, float delta);
  ResumableTask(Owner owner, Step step, void* target);

  // An exception is logged and ends the task.
  void Resume(float delta) const;
  // Ends the task. One that disposes itself still runs on to its next wait.
  void Dispose() const;
  bool IsFinished() const;
  // Awaiting a task waits for its end and does not resume it.
  bool IsDone() const { return IsFinished(); }

  // Asks the processor for what Resume reads first, a few tasks before it comes: the task's state, and once that is
  // at hand, its owner's liveness and its step's target.
  void FetchState() const { __builtin_prefetch(state.get()); }
  void FetchWhatItReads() const;

  explicit operator bool() const { return state != nullptr; }
  bool operator==(const ResumableTask&) const = default;

 private:
  std::shared_ptr<RoutineState> state;
};

// Every operation may be used by a task during Resume.
class TaskExecutor {
 public:
  // Does not run the task. One added during a resume takes its first step in the next; one already held stays as it is.
  ResumableTask Add(ResumableTask task);
  // The task stays as it is and can be added again.
  void Remove(const ResumableTask& task);
  bool Contains(const ResumableTask& task) const;
  void Clear();
  bool IsFinished() const;

  // Each task once, in the order in which they were added.
  void Resume(float delta);
  // For a task to await: resumes this executor with the task's own steps, starting now, until it is finished.
  Routine RunToEnd();

 private:
  // A removed task leaves an empty slot until no resume is walking the list.
  std::vector<ResumableTask> tasks;
  int resumeDepth = 0;
};

}  // namespace lf
