// Lets any thread hand work to the main thread, which does it at its next frame, in the order of posting. Reach
// Instance on the main thread and give the worker the result.
#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class MainThreadQueue : public SceneSingleton<MainThreadQueue> {
 public:
  void Enqueue(Callback<> action);
  void Enqueue(Routine routine);

 private:
  // Shared by all instances, so that nothing is lost when a scene's queue gives way to the next.
  struct Posted {
    std::mutex mutex;
    std::deque<Routine> routines;
  };

  void OnFrame() override;
  std::optional<Routine> TakeNext();

  Posted& posted = PerGame<Posted>();
};

}  // namespace lf
