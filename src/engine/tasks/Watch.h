// Polling, for screens that show a value which raises no event.
#pragma once

#include "engine/core/Log.h"
#include "engine/tasks/Routine.h"

namespace lf {
namespace detail {

template <class Read, class Report>
Routine WatchRoutine(Owner owner, Read read, Report report) {
  auto last = read();
  while (true) {
    Guarded(owner, [&] { report(last); });
    do co_await NextFrame();
    while (read() == last);
    last = read();
  }
}

}  // namespace detail

// Reports the value at once and then at each change, checked once a frame, until the owner is gone or the handle is
// stopped. It goes on while the owner's object is switched off.
template <class Read, class Report>
RoutineHandle Watch(Owner owner, Read read, Report report) {
  return StartRoutineFor(owner, detail::WatchRoutine(owner, std::move(read), std::move(report)));
}

}  // namespace lf
