#include "engine/core/Background.h"

#include <sched.h>
#include <unistd.h>

namespace lf {

// Such a thread runs only on a core that no other thread of the game wants, and gives way at once to a frame's thread
// that wakes. A niceness let it keep the core for a few milliseconds more, which a window's frame on two cores
// could not spare. It still runs whenever the frames wait, so a frame that waits for its work gets it done.
void YieldToFrames() {
  const sched_param parameters{};
  sched_setscheduler(gettid(), SCHED_IDLE, &parameters);
}

}  // namespace lf
