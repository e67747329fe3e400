#include "engine/core/Background.h"

#include <sys/resource.h>
#include <unistd.h>

namespace lf {
namespace {

// A thread at this niceness gets about a tenth of a core that a frame's thread also wants.
constexpr int kNiceness = 10;

}  // namespace

void YieldToFrames() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness); }

}  // namespace lf
