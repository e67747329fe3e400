#include "engine/core/PerGame.h"

#include <mutex>
#include <vector>

namespace lf::detail {
namespace {

std::vector<void (*)()>& Destructors() {
  static std::vector<void (*)()> destructors;
  return destructors;
}

}  // namespace

void OnPerGameEnd(void (*destroy)()) {
  // A worker thread may make state too, behind a lock of its own.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  Destructors().push_back(destroy);
}

void EndPerGameState() {
  // A destructor may bring other state back to life, which then ends in its turn.
  while (!Destructors().empty()) {
    const auto destroy = Destructors().back();
    Destructors().pop_back();
    destroy();
  }
}

}  // namespace lf::detail
