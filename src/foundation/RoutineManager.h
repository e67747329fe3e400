// Runs routines for code that is no component, or whose own object may be switched off meanwhile. It must never be
// placed in a scene: once destroyed, it takes the game to be quitting and is not made again.
#pragma once

#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"
#include "foundation/easing/EaseStyle.h"

namespace lf {

class RoutineManager : public SceneSingleton<RoutineManager> {
 public:
  // Null once the host has been destroyed.
  static RoutineManager* Instance();
  // Starts the routine on the host, if there still is one.
  static RoutineHandle Run(Routine routine);
  // Reports an eased progress from 0 to 1 in each frame.
  static RoutineHandle ProgressionTask(float duration, Callback<float> progressAction,
                                       EaseStyle easeType = EaseStyle::Linear);

 private:
  void OnDestroyed() override;
};

}  // namespace lf
