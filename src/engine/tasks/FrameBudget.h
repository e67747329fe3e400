// Work spread over frames in turns, such as loading, so that the screen goes on moving while it is done.
//
//   FrameBudget budget(0.008, 4);
//   while (!budget.HasRoom()) co_await NextFrame();
//   budget.Take([&] { LoadOne(); });
//
// In the player's game the frames follow the machine's clock, and a frame takes turns until its seconds are spent. When
// a test or the test driver steps the frames, each frame takes the same number of turns however fast or busy the
// machine is, so that the same seed and input give the same frames. Either way a frame takes at least one turn.
#pragma once

#include <cstdint>
#include <functional>

namespace lf {

class FrameBudget {
 public:
  FrameBudget(double secondsPerFrame, int turnsPerSteppedFrame);

  // Whether this frame has room for another turn.
  bool HasRoom();
  // Does one turn now and counts it against this frame.
  void Take(const std::function<void()>& turn);

 private:
  void StartFrame();

  double secondsPerFrame;
  int turnsPerSteppedFrame;
  int64_t frame = -1;
  double secondsSpent = 0.;
  int turnsTaken = 0;
};

}  // namespace lf
