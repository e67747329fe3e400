/*
 * Drives nested coroutines as an explicit stack of handles. The scheduler or a task calls
 * RoutineState::Resume, which asks the current wait whether it is over and then resumes the
 * innermost coroutine until one registers a new wait or the stack is empty. Awaiting a routine
 * pushes it through Enter, while awaiting a Wait stores its address in the state. During a resume,
 * `running` tells Routine::Delta whose time step applies.
 */
#include "engine/tasks/RoutineState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerGame.h"
#include "engine/core/Slabs.h"
#include "engine/core/Time.h"

namespace lf {
namespace {

const RoutineState* running = nullptr;

}  // namespace

float Routine::Delta() { return running ? running->delta : Time::Delta(); }

// Only pushes the nested routine. Control falls back to the loop in RunToNextWait, which resumes
// it as the new innermost one.
void Routine::await_suspend(Handle caller) const { caller.promise().state->Enter(handle); }

void Routine::await_resume() {
  // The local takes over the frame, so it is freed on leaving, also when its exception is
  // rethrown.
  const Routine finished = std::move(*this);
  if (finished.handle && finished.handle.promise().error) std::rethrow_exception(finished.handle.promise().error);
}

bool Wait::await_suspend(Routine::Handle caller) {
  RoutineState& state = *caller.promise().state;
  if (IsOverAtOnce(state.isTask)) return false;
  state.wait = this;
  state.phase = Phase();
  if (state.phase != WaitPhase::Frame) PerGame<RoutineScheduler>().Expect(state.phase);
  state.waitingSinceFrame = Time::Frame();
  return true;
}

bool RealSeconds::IsOver(float) { return Seconds::IsOver(Time::UnscaledDelta()); }

void RoutineHandle::Stop() const {
  // Freeing the routine's frame may destroy this handle.
  if (const std::shared_ptr<RoutineState> held = state) held->Stop();
}

bool RoutineHandle::IsDone() const { return !state || state->IsDone(); }

RoutineHandle StartRoutineFor(Owner owner, Routine routine) {
  return PerGame<RoutineScheduler>().Start(std::allocate_shared<RoutineState>(
      Slabs::Allocator<RoutineState>(), std::move(owner), std::move(routine), false));
}

RoutineState::RoutineState(Owner owner, Routine routine, bool isTask)
    : owner(std::move(owner)), root(std::move(routine)), isTask(isTask), isDone(!root.handle) {
  if (isDone) return;
  // A member routine started without an owner takes the one its promise recorded, and so ends with
  // that object.
  if (this->owner == Owner::Forever()) this->owner = root.handle.promise().owner;
  Enter(root.handle);
}

RoutineState::RoutineState(Owner owner, ResumableTask::Step step, void* target)
    : owner(std::move(owner)), step(step), stepTarget(target), isTask(true) {}

void RoutineState::Resume(float time) {
  if (isRunning) return;
  if (!IsDone()) {
    // Resumes can nest, as a step may start another routine, so the outer state is put back
    // afterwards.
    const RoutineState* outer = std::exchange(running, this);
    isRunning = true;
    delta = time;
    const bool wentWell = Guarded(owner, [this] {
      if (step) return step(stepTarget, delta);
      LeaveRoutinesOfDeadOwners();
      if (!wait || wait->IsOver(delta)) RunToNextWait();
    });
    isRunning = false;
    running = outer;
    if (!wentWell || (!step && stack.empty())) isDone = true;
  }
  // A Stop during the step only marked the routine. Its frames can be freed now that isRunning is
  // false.
  if (IsDone()) Stop();
}

void RoutineState::Stop() {
  isDone = true;
  if (isRunning) return;
  wait = nullptr;
  stack.clear();
  root = Routine();
}

bool RoutineState::IsDueIn(WaitPhase passing) const {
  // A routine that began to wait earlier in this frame must not see the same frame twice.
  return wait && phase == passing && (phase != WaitPhase::Frame || waitingSinceFrame != Time::Frame());
}

void RoutineState::Enter(Routine::Handle routine) {
  routine.promise().state = this;
  stack.push_back(routine);
}

// With A, B and C on the stack and B's owner dead, B and C are dropped and A goes on after its
// co_await. The wait belonged to the innermost routine, so it goes too.
void RoutineState::LeaveRoutinesOfDeadOwners() {
  const auto dead = std::ranges::find_if(stack, [](Routine::Handle h) { return !h.promise().owner.IsAlive(); });
  if (dead == stack.end()) return;
  stack.erase(dead, stack.end());
  wait = nullptr;
}

void RoutineState::RunToNextWait() {
  wait = nullptr;
  while (!wait && !stack.empty()) {
    // A copy, since the resume may push a nested routine and move the stack's storage.
    const Routine::Handle innermost = stack.back();
    innermost.resume();
    if (innermost.done()) stack.pop_back();
  }
  // Nothing awaits the root, so its stored exception is rethrown here, into Resume's guarded call.
  if (stack.empty()) root.await_resume();
}

RoutineHandle RoutineScheduler::Start(std::shared_ptr<RoutineState> routine) {
  // Listed first, so that it keeps its place in front of the routines that its first step starts.
  routines.push_back(routine);
  routine->Resume(Time::Delta());
  return routine->IsDone() ? RoutineHandle() : RoutineHandle(std::move(routine));
}

void RoutineScheduler::Resume(WaitPhase phase) {
  // The flag is cleared before the pass, so a routine that waits for the same phase again during
  // it raises the flag for the next one.
  if (phase != WaitPhase::Frame && !std::exchange(isExpected[static_cast<int>(phase)], false)) return;

  const float delta = phase == WaitPhase::FixedStep ? Time::kFixedStep : Time::Delta();
  bool isAnyDone = false;
  // The count is taken beforehand: routines started during this pass already had their first step
  // in Start.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RoutineState& routine = *routines[i];
    if (routine.IsDone() || routine.IsDueIn(phase)) routine.Resume(delta);
    isAnyDone |= routine.IsDone();
  }
  if (isAnyDone)
    std::erase_if(routines, [](const std::shared_ptr<RoutineState>& routine) { return routine->IsDone(); });
}

void RoutineScheduler::StopAll() {
  while (!routines.empty()) {
    for (const std::shared_ptr<RoutineState>& routine : std::exchange(routines, {})) routine->Stop();
  }
}

}  // namespace lf
