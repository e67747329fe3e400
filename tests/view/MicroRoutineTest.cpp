/*
 * Checks in which pass a routine steps, and how removal, a thrown exception or a dead owner ends
 * it. Routines append marks to one trace, and Pass clears it before a tick, so the result shows
 * who stepped in that pass and in what order. Two short tests cover the log's line format and
 * removal from a queue.
 */
#include "view/MicroRoutine.h"

#include "support/EngineTest.h"
#include "view/QueueExtension.h"
#include "view/ViewSystemLog.h"

namespace lf {
namespace {

class MicroRoutineTest : public EngineTest {
 protected:
  Routine Mark(char mark, int steps) {
    // Marks once per step: with 2 steps, one mark on being added and one in the next pass, where
    // the routine ends.
    for (trace += mark; --steps > 0; trace += mark) co_await NextFrame();
  }

  static Routine InSecondStep(std::function<void()> action) {
    co_await NextFrame();
    action();
  }

  std::string Pass() {
    trace.clear();
    runner.Tick();
    return trace;
  }

  std::string trace;
  // The handler throws as well, to show that even this does not stop the pass.
  MicroRoutine runner{[this](const std::exception& error) {
    trace += error.what();
    Throw("and the callback fails too");
  }};
};

TEST_F(MicroRoutineTest, TheFirstStepRunsAtOnceAndTheRestOnlyInPasses) {
  EXPECT_FALSE(runner.AddRoutine(Mark('a', 1)));
  const MicroRoutine::Handle brief = runner.AddRoutine(Mark('b', 2));
  const MicroRoutine::Handle lasting = runner.AddRoutine(Mark('c', 9));
  RunFrames(3);
  EXPECT_EQ(trace, "abc");
  EXPECT_EQ(Pass(), "bc");
  runner.RemoveRoutine(brief);
  runner.RemoveRoutine({});
  EXPECT_EQ(Pass(), "c");
  runner.RemoveRoutine(lasting);
  EXPECT_EQ(Pass(), "");
}

TEST_F(MicroRoutineTest, DuringAPassRemovalWaitsAndAnAddedRoutineStepsTwice) {
  MicroRoutine::Handle later;
  runner.AddRoutine(InSecondStep([&] {
    runner.RemoveRoutine(later);
    runner.AddRoutine(Mark('n', 9));
  }));
  later = runner.AddRoutine(Mark('r', 9));
  // The removed routine still steps in this pass. The added one marks on being added and again at
  // the end of the same pass, hence n, r, n.
  EXPECT_EQ(Pass(), "nrn");
  EXPECT_EQ(Pass(), "n");
}

TEST_F(MicroRoutineTest, AnExceptionOrADeadOwnerEndsOnlyThatRoutine) {
  auto element = std::make_unique<Tracked>();
  runner.AddRoutine(InSecondStep([] { Throw("!"); }));
  runner.AddRoutine(Mark('e', 9), element.get());
  runner.AddRoutine(Mark('a', 9));
  element.reset();
  EXPECT_EQ(Pass(), "!a");
  EXPECT_EQ(Pass(), "a");
}

using ViewSystemLogTest = EngineTest;

TEST_F(ViewSystemLogTest, ALineHasTheHeadAndNamesItsObject) {
  ExpectError("<color=darkblue><b>[View System]</b></color> No such page (Dialog)");
  ViewSystemLog::LogError("No such page", SceneObject::Create("Dialog"));
}

TEST(QueueExtension, RemovesEveryOccurrenceEvenOfItsOwnFront) {
  std::deque queue{1, 2, 1, 3, 2};
  // The value passed is a reference to an element that the call itself removes.
  QueueExtension::Remove(queue, queue.front());
  EXPECT_EQ(queue, (std::deque{2, 3, 2}));
}

}  // namespace
}  // namespace lf
