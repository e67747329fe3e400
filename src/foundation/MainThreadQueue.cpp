#include "foundation/MainThreadQueue.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<MainThreadQueue> registered;

Routine Invoke(Callback<> action) {
  action();
  co_return;
}

}  // namespace

void MainThreadQueue::Enqueue(Callback<> action) { Enqueue(Invoke(std::move(action))); }

void MainThreadQueue::Enqueue(Routine routine) {
  const std::lock_guard lock(posted.mutex);
  posted.routines.push_back(std::move(routine));
}

void MainThreadQueue::OnFrame() {
  // The lock is not held while the work runs, so it may post more, which is done in this frame too.
  while (std::optional<Routine> routine = TakeNext()) StartRoutine(std::move(*routine));
}

std::optional<Routine> MainThreadQueue::TakeNext() {
  const std::lock_guard lock(posted.mutex);
  if (posted.routines.empty()) return std::nullopt;
  Routine next = std::move(posted.routines.front());
  posted.routines.pop_front();
  return next;
}

}  // namespace lf
