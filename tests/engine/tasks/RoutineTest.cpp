/*
 * Exercises coroutines in two settings: started on a component, where RunFrames and RunSeconds
 * move them on, and added to a TaskExecutor, where Resume does so with the time it is given. The
 * routines belong to Actor and append to its said string, so the order of words there shows which
 * steps ran and when. Several tests empty that string with std::exchange between stages.
 */
#include "engine/core/Time.h"
#include "engine/tasks/TaskExecutor.h"
#include "engine/tasks/Watch.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class Actor : public Component {
 public:
  std::string said;
  RoutineHandle handle;

  // Even a wait of 0 seconds puts the word off to a later step.
  Routine Say(std::string word, float after) {
    co_await Seconds(after);
    said += word;
  }
  // The co_return makes this a coroutine though it waits for nothing, so it ends within the step
  // that starts it.
  Routine SayAtOnce(std::string word) {
    said += word;
    co_return;
  }
  // Speaks before it waits and has no end of its own; it has to be stopped from outside.
  Routine Count(std::string word) {
    while (true) {
      said += word;
      co_await NextFrame();
    }
  }
  // The action, and the "rest " after it, run in the same step in which first ends; "later " comes
  // a frame after.
  Routine Then(Routine first, std::function<void()> action) {
    co_await first;
    action();
    co_await SayAtOnce("rest ");
    co_await NextFrame();
    said += "later ";
  }
  Routine Fail() {
    co_await NextFrame();
    Throw("no wick");
  }
};

class RoutineTest : public EngineTest {
 protected:
  // The object and its component share a name, hence "(in Actor of Actor)" in the expected errors.
  static Actor& NewActor() { return *SceneObject::Create("Actor")->AddComponent<Actor>(); }
  Actor& actor = NewActor();
  TaskExecutor executor;
};

TEST_F(RoutineTest, StartsAtOnceAndGivesNoHandleIfItEndedThere) {
  EXPECT_FALSE(actor.StartRoutine(actor.SayAtOnce("a")));
  const RoutineHandle handle = actor.StartRoutine(actor.Say("b", 0.f));
  EXPECT_EQ(actor.said, "a");
  RunFrames();
  EXPECT_EQ(actor.said, "ab");
  // The handle stays valid after the routine has ended; an empty one comes back only when the
  // routine ended inside StartRoutine.
  EXPECT_TRUE(handle && handle.IsDone());
}

TEST_F(RoutineTest, ScaledWaitsStandStillWithTheTimeScale) {
  // Takes the actor as a parameter because a coroutine keeps its parameters, but not a lambda's
  // captures, in its own frame.
  const auto real = [](Actor& actor) -> Routine {
    co_await RealSeconds(0.5f);
    // Waiting for an empty handle must not hold the routine up.
    co_await RoutineHandle();
    actor.said += "real ";
  };
  Time::SetScale(0.f);
  actor.StartRoutine(actor.Say("scaled ", 0.1f));
  actor.StartRoutine(real(actor));
  RunSeconds(1.f);
  EXPECT_EQ(actor.said, "real ");
}

TEST_F(RoutineTest, EndsWhenItsObjectIsSwitchedOff) {
  actor.StartRoutine(actor.Count("a"));
  actor.Object().SetActive(false);
  // On an inactive object not even the first step runs, and switching the object on again does not
  // revive the earlier routine.
  EXPECT_FALSE(actor.StartRoutine(actor.Count("b")));
  actor.Object().SetActive(true);
  RunFrames(3);
  EXPECT_EQ(actor.said, "a");
}

TEST_F(RoutineTest, OneThatStopsItselfFinishesItsStep) {
  // The wait in Say lets StartRoutine return first, so handle is set before the action uses it.
  // Stop takes effect at the next wait: "rest " is still said, "later " is not.
  actor.handle = actor.StartRoutine(actor.Then(actor.Say("", 0.f), [&] { actor.handle.Stop(); }));
  RunFrames(3);
  EXPECT_EQ(actor.said, "rest ");
}

TEST_F(RoutineTest, ANestedRoutineEndsWithItsOwnObjectAndTheCallerGoesOn) {
  Actor& other = NewActor();
  actor.StartRoutine(actor.Then(other.Count("x"), [] {}));
  executor.Add(other.Count("y"));
  Destroy(&other.Object());
  RunFrames(3);
  EXPECT_EQ(actor.said, "rest later ");
  // The executor was never resumed; its task counts as finished because the owner is gone.
  EXPECT_TRUE(executor.IsFinished());
}

TEST_F(RoutineTest, AnExceptionEndsTheCallersButNoOtherRoutine) {
  ExpectError("no wick (in Actor of Actor)");
  actor.StartRoutine(actor.Then(actor.Fail(), [] {}));
  actor.StartRoutine(actor.Say("fine", 0.f));
  RunFrames(3);
  EXPECT_EQ(actor.said, "fine");
}

TEST_F(RoutineTest, TasksRunOnTheirExecutorsClock) {
  executor.Add(actor.Say("slow ", 2.f));
  executor.Add(actor.Say("now ", 0.f));
  RunSeconds(3.f);
  EXPECT_EQ(actor.said, "");
  // The first Resume starts the tasks and its second does not count towards their waits. The 2
  // second wait is therefore over at the third call, and the wait of 0 at the second.
  executor.Resume(1.f);
  executor.Resume(1.f);
  EXPECT_EQ(actor.said, "now ");
  executor.Resume(1.f);
  EXPECT_EQ(actor.said, "now slow ");
  EXPECT_TRUE(executor.IsFinished());
}

// A plain step stands for a routine that calls it and waits for the next frame: in its place among the tasks, on the
// executor's clock, until it is disposed, throws or loses its owner.
TEST_F(RoutineTest, AStepTaskDoesWhatARoutineOfOneStepAFrameDoes) {
  ExpectError("no wick (in Actor of Actor)");
  // Static so that the step can reach it without a capture, which is also why it is cleared first.
  static std::vector<float> deltas;
  deltas.clear();
  const ResumableTask::Step step = [](void* target, float delta) {
    Actor& self = *static_cast<Actor*>(target);
    deltas.push_back(Routine::Delta());
    self.said += "step ";
    if (delta > 1.f) Throw("no wick");
  };
  Actor& other = NewActor();
  const ResumableTask stepping = executor.Add(ResumableTask(&actor, step, &actor));
  executor.Add(actor.Count("after "));
  const ResumableTask lost = executor.Add(ResumableTask(&other, step, &other));
  executor.Resume(0.25f);
  executor.Resume(0.5f);
  EXPECT_EQ(std::exchange(actor.said, ""), "step after step after ");
  // Both actors step once in a pass, so each delta appears twice, while the other actor's words go
  // to its own string.
  EXPECT_EQ(deltas, (std::vector<float>{0.25f, 0.25f, 0.5f, 0.5f}));

  Destroy(&other.Object());
  RunFrames(1);
  EXPECT_TRUE(lost.IsFinished());
  // A delta above 1 makes the step throw after it has spoken; the task behind it still runs in
  // this pass.
  executor.Resume(2.f);
  EXPECT_TRUE(stepping.IsFinished());
  executor.Resume(0.f);
  EXPECT_EQ(std::exchange(actor.said, ""), "step after after ");

  const ResumableTask disposed = executor.Add(ResumableTask(&actor, step, &actor));
  executor.Resume(0.f);
  disposed.Dispose();
  executor.Resume(0.f);
  EXPECT_EQ(actor.said, "after step after ");
  EXPECT_TRUE(disposed.IsFinished());
}

TEST_F(RoutineTest, AnExecutorMayBeChangedDuringItsOwnPass) {
  ResumableTask self;
  const ResumableTask removed(actor.Count("removed "));
  // An empty routine is over at once, so the action runs in the first pass. What it adds waits for
  // the next pass, what it removes is skipped in this one, and disposing of itself still lets
  // "rest " through.
  self = executor.Add(actor.Then({}, [&] {
    executor.Remove(removed);
    executor.Add(actor.Then({}, [&] { executor.Clear(); }));
    executor.Add(actor.Count("cleared "));
    self.Dispose();
  }));
  executor.Add(removed);
  const ResumableTask twice = executor.Add(actor.Count("once "));
  // Adding the same task again does not make it run twice in a pass.
  executor.Add(twice);

  executor.Resume(0.f);
  EXPECT_EQ(std::exchange(actor.said, ""), "rest once ");
  executor.Resume(0.f);
  executor.Resume(0.f);
  // In the second pass Clear drops the task behind it before its turn, and the third pass finds
  // nothing to run.
  EXPECT_EQ(actor.said, "once rest ");
}

TEST_F(RoutineTest, ATaskRunsAnotherExecutorToItsEnd) {
  TaskExecutor inner;
  inner.Add(actor.Say("inner ", 1.f));
  executor.Add(actor.Then(inner.RunToEnd(), [] {}));
  executor.Resume(1.f);
  executor.Resume(1.f);
  EXPECT_EQ(actor.said, "inner rest ");
}

TEST_F(RoutineTest, AWatcherReportsAtOnceAndThenEachChange) {
  int value = 1;
  std::vector<int> reports;
  Watch(
      &actor, [&] { return value; }, [&](int now) { reports.push_back(now); });
  RunFrames(2);
  value = 5;
  // The object lasts until the frame ends, so the change to 5 is still reported and the one to 6
  // is not.
  Destroy(&actor.Object());
  RunFrames();
  value = 6;
  RunFrames();
  EXPECT_EQ(reports, (std::vector{1, 5}));
}

}  // namespace
}  // namespace lf
