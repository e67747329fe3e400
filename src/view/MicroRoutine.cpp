/*
 * Steps a list of routines, each wrapped so that an exception ends that routine alone and goes to
 * the callback.
 */
#include "view/MicroRoutine.h"

#include "engine/core/Time.h"

namespace lf {

MicroRoutine::MicroRoutine(std::function<void(const std::exception&)> unhandledExceptionCallback)
    : unhandledExceptionCallback(std::move(unhandledExceptionCallback)) {}

MicroRoutine::Handle MicroRoutine::AddRoutine(Routine routine, Owner owner) {
  const Handle handle(ReportingErrors(std::move(routine)), std::move(owner));
  handle.Resume(Time::Delta());
  return handle.IsFinished() ? Handle() : routines.emplace_back(handle);
}

void MicroRoutine::RemoveRoutine(Handle handle) {
  if (running) {
    // Disposal waits because the routine being stepped may be the one to remove, or may have asked
    // for the removal.
    removeQueue.push_back(std::move(handle));
  } else {
    handle.Dispose();
  }
}

void MicroRoutine::Tick() {
  running = true;
  // A step may add routines and make the vector grow, so the loop goes by index and reads the size
  // anew.
  for (size_t i = 0; i < routines.size(); ++i) routines[i].Resume(Time::Delta());
  running = false;

  for (const Handle& handle : removeQueue) handle.Dispose();
  removeQueue.clear();
  std::erase_if(routines, [](const Handle& handle) { return handle.IsFinished(); });
}

Routine MicroRoutine::ReportingErrors(Routine routine) {
  try {
    co_await routine;
  } catch (const std::exception& error) {
    Report(error);
  }
}

void MicroRoutine::Report(const std::exception& error) const {
  // Without this, an exception from the callback, or from an empty one, would leave the wrapper.
  try {
    unhandledExceptionCallback(error);
  } catch (const std::exception&) {
    // There is nobody left to tell.
  }
}

}  // namespace lf
