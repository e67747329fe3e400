// A flow that takes many frames, written top to bottom as a coroutine:
//
//   Routine Banner::Flash(std::string text) {  // parameters by value: the frame outlives the caller
//     label->SetText(text);
//     co_await Seconds(1.5f);
//     co_await FadeOut();                      // a nested routine runs to its end, and its exception arrives here
//   }
//
// Calling one runs nothing. Start it on a component, put it in a ResumableTask, or await it. A member routine of a
// Tracked object ends with that object wherever it runs, and a routine that awaited it goes on. Never write one as a
// lambda with captures: they die with the lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Slabs.h"

namespace lf {

class RoutineState;
class Wait;
template <class Operation>
class WaitUntilDone;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    template <class Self, class... Rest>
      requires std::is_convertible_v<Self*, const Tracked*>
    promise_type(Self& self, Rest&...) : owner(&self) {}

    // A coroutine's frame has the size of its routine, so the frames of one routine lie side by side.
    static void* operator new(size_t size) { return Slabs::Take(size); }
    static void operator delete(void* frame, size_t size) noexcept { Slabs::Give(frame, size); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // Besides waits and routines, anything with `bool IsDone() const` can be awaited, as can a pointer to one.
    template <class Awaited>
    decltype(auto) await_transform(Awaited&& awaited) {
      if constexpr (requires { awaited.await_ready(); }) {
        return static_cast<Awaited&>(awaited);
      } else {
        return WaitUntilDone<std::decay_t<Awaited>>(std::forward<Awaited>(awaited));
      }
    }

    Owner owner = Owner::Forever();
    RoutineState* state = nullptr;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  // An empty routine ends at once.
  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  // The time step with which the running routine was resumed: its executor's for a task, else the frame's.
  static float Delta();

  bool await_ready() const { return !handle || handle.done() || !handle.promise().owner.IsAlive(); }
  void await_suspend(Handle caller) const;
  void await_resume();

 private:
  friend class RoutineState;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// Where in the frame a started routine is resumed. A task is resumed by its executor whatever it waits for.
enum class WaitPhase { Frame, FixedStep, EndOfFrame };

class Wait {
 public:
  virtual ~Wait() = default;

  virtual WaitPhase Phase() const { return WaitPhase::Frame; }
  // Whether the routine may go straight on without losing a frame.
  virtual bool IsOverAtOnce(bool /*isTask*/) { return false; }
  // Asked at each later resume.
  virtual bool IsOver(float /*delta*/) { return true; }

  bool await_ready() const { return false; }
  bool await_suspend(Routine::Handle caller);
  void await_resume() const {}
};

class NextFrame : public Wait {};

class NextFixedStep : public Wait {
  WaitPhase Phase() const override { return WaitPhase::FixedStep; }
};

// After drawing.
class EndOfFrame : public Wait {
  WaitPhase Phase() const override { return WaitPhase::EndOfFrame; }
};

// Scaled time, or the executor's time in a task. Zero takes a frame in a started routine and none in a task.
class Seconds : public Wait {
 public:
  explicit Seconds(float duration) : duration(duration) {}

  bool IsOverAtOnce(bool isTask) override { return isTask && duration <= 0.f; }
  bool IsOver(float delta) override { return (elapsed += delta) >= duration; }

 private:
  float duration;
  float elapsed = 0.f;
};

// Ignores the time scale.
class RealSeconds : public Seconds {
 public:
  using Seconds::Seconds;
  bool IsOver(float delta) override;
};

// Costs no frame when the condition holds already.
class Until : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

  bool IsOverAtOnce(bool) override { return IsOver(0.f); }
  bool IsOver(float) override { return condition(); }

 private:
  std::function<bool()> condition;
};

class While : public Until {
 public:
  using Until::Until;
  bool IsOver(float delta) override { return !Until::IsOver(delta); }
};

// A routine that the engine resumes. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

  // A routine that stops itself still runs on to its next wait. Does nothing without a routine.
  void Stop() const;
  bool IsRunning() const { return !IsDone(); }
  bool IsDone() const;
  // False for no handle; still true after the routine's end.
  explicit operator bool() const { return state != nullptr; }

 private:
  std::shared_ptr<RoutineState> state;
};

// Waiting on no handle, or on a null pointer, takes one frame.
template <class Operation>
class WaitUntilDone : public Wait {
 public:
  explicit WaitUntilDone(Operation operation) : operation(std::move(operation)) {}

  bool IsOverAtOnce(bool) override {
    if constexpr (kIsPointer || std::is_same_v<Operation, RoutineHandle>) {
      if (!operation) return false;
    }
    return IsOver(0.f);
  }

  bool IsOver(float) override {
    if constexpr (kIsPointer) {
      return !operation || operation->IsDone();
    } else {
      return operation.IsDone();
    }
  }

 private:
  static constexpr bool kIsPointer = requires(Operation pointer) { pointer->IsDone(); };
  Operation operation;
};

// Runs the routine at once up to its first wait, and gives no handle if it ended there. It ends with its owner.
// Component::StartRoutine also ends it when the object is switched off.
RoutineHandle StartRoutineFor(Owner owner, Routine routine);

}  // namespace lf
