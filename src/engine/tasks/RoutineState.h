// The engine's side of routines: one running routine with those nested in it, and the list that the frame resumes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/tasks/Routine.h"
#include "engine/tasks/TaskExecutor.h"

namespace lf {

// Whoever calls Resume holds a shared pointer for the length of the call, as the routine may drop all others.
class RoutineState {
 public:
  RoutineState(Owner owner, Routine routine, bool isTask);
  // A task that calls `step` once at each resume until it ends.
  RoutineState(Owner owner, ResumableTask::Step step, void* target);

  void Resume(float delta);
  // Only marks a routine that is running; its frame is freed when it has returned.
  void Stop();
  bool IsDone() const { return isDone || !owner.IsAlive(); }
  bool IsDueIn(WaitPhase passing) const;
  void FetchWhatItReads() const {
    __builtin_prefetch(owner.Identity());
    if (stepTarget) __builtin_prefetch(stepTarget);
  }

 private:
  friend class Routine;
  friend class Wait;

  void Enter(Routine::Handle routine);
  void LeaveRoutinesOfDeadOwners();
  void RunToNextWait();

  Owner owner;
  // Set for a task that is a plain step rather than a routine.
  ResumableTask::Step step = nullptr;
  void* stepTarget = nullptr;
  Routine root;
  // The root and the routines nested in it, innermost last.
  std::vector<Routine::Handle> stack;
  Wait* wait = nullptr;
  WaitPhase phase = WaitPhase::Frame;
  int64_t waitingSinceFrame = -1;
  float delta = 0.f;
  bool isTask;
  bool isRunning = false;
  bool isDone = false;
};

class RoutineScheduler {
 public:
  ~RoutineScheduler() { StopAll(); }

  RoutineHandle Start(std::shared_ptr<RoutineState> routine);
  void Resume(WaitPhase phase);
  void StopAll();
  // A routine has begun to wait for that phase.
  void Expect(WaitPhase phase) { isExpected[static_cast<int>(phase)] = true; }

 private:
  // Few routines ever wait for a fixed step or the frame's end, so those passes are mostly skipped.
  bool isExpected[3] = {};
  std::vector<std::shared_ptr<RoutineState>> routines;
};

}  // namespace lf
