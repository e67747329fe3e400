// The page framework's own routine runner. The page controller steps it once a frame, after all per-frame steps, and
// elements run their transitions on it, so that these go on while an element is switched off.
#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "engine/tasks/TaskExecutor.h"

namespace lf {

class MicroRoutine {
 public:
  // Empty for no routine.
  using Handle = ResumableTask;

  // Hears of the exception that ended a routine.
  explicit MicroRoutine(std::function<void(const std::exception&)> unhandledExceptionCallback);
  MicroRoutine(const MicroRoutine&) = delete;
  MicroRoutine& operator=(const MicroRoutine&) = delete;

  // Runs the first step at once, and gives no handle if the routine ended there. One that is added during a pass takes
  // its second step in that same pass.
  Handle AddRoutine(Routine routine, Owner owner = Owner::Forever());
  // During a pass this waits for the pass's end, so a routine further down the list still takes its step.
  void RemoveRoutine(Handle handle);
  // One pass: a step of each routine, in the order in which they were added.
  void Tick();

 private:
  Routine ReportingErrors(Routine routine);
  void Report(const std::exception& error) const;

  std::function<void(const std::exception&)> unhandledExceptionCallback;
  std::vector<Handle> routines;
  std::vector<Handle> removeQueue;
  bool running = false;
};

}  // namespace lf
