// One game, from start to stop, and the order of its frame. Only one exists at a time.
#pragma once

#include "engine/app/EngineOptions.h"
#include "engine/core/Event.h"

namespace lf {

// The places in a frame where the engine's systems work, in order.
enum class FramePhase {
  Input,
  Physics,  // once for each fixed step, after OnFixedStep
  Tweens,   // after OnFrame, before routines
  Animation,
  Layout,  // after OnLateFrame
  Draw,
  Audio,
  End,  // the frame's last work, once scene loads asked for are done: what the frame changed is kept here
  Count,
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  // Runs the quit hooks, destroys every object and then all PerGame state.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void RunFrame(float unscaledDelta);

  static const EngineOptions& Options();
  // A system subscribes when it is first used, so one that a game never uses costs nothing.
  static Event<>& On(FramePhase phase);

 private:
  // Scaled time that no fixed step has covered yet.
  float unsteppedTime = 0.f;
};

}  // namespace lf
