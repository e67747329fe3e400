/*
 * Counts the turns and seconds used in the current frame. Both public calls first go through
 * StartFrame, which zeroes the counts once the frame number has changed, so callers need not
 * announce a new frame.
 */
#include "engine/tasks/FrameBudget.h"

#include <chrono>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"

namespace lf {

FrameBudget::FrameBudget(double secondsPerFrame, int turnsPerSteppedFrame)
    : secondsPerFrame(secondsPerFrame), turnsPerSteppedFrame(turnsPerSteppedFrame) {}

void FrameBudget::StartFrame() {
  if (Time::Frame() == frame) return;
  frame = Time::Frame();
  secondsSpent = 0.;
  turnsTaken = 0;
}

bool FrameBudget::HasRoom() {
  StartFrame();
  // The first turn is granted whatever the budget, so turns longer than a frame's seconds still
  // advance.
  if (turnsTaken == 0) return true;
  return Engine::Options().isRealTime ? secondsSpent < secondsPerFrame : turnsTaken < turnsPerSteppedFrame;
}

void FrameBudget::Take(const std::function<void()>& turn) {
  StartFrame();
  ++turnsTaken;
  // Counted also when the turn throws.
  struct Stopwatch {
    double& spent;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    ~Stopwatch() { spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
  } stopwatch{secondsSpent};
  turn();
}

}  // namespace lf
