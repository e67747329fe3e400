#include "engine/core/Log.h"

#include <mutex>
#include <thread>
#include <vector>

namespace lf {
namespace {

struct Subscriber {
  Owner owner;
  std::function<void(const LogLine&)> listener;
};

// Belongs to the process and not to one game, so that a subscriber also hears a game start and stop.
struct LogState {
  std::thread::id mainThread = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<LogLine> waiting;
  std::vector<Subscriber> subscribers;
  bool isDelivering = false;
};

LogState state;

std::vector<LogLine> TakeWaitingLines() {
  const std::lock_guard lock(state.mutex);
  return std::move(state.waiting);
}

}  // namespace

void Log::Write(LogKind kind, std::string text) {
  {
    const std::lock_guard lock(state.mutex);
    state.waiting.push_back({kind, std::move(text)});
  }
  if (std::this_thread::get_id() == state.mainThread) Deliver();
}

void Log::Exception(const std::exception& error, const Owner& where) {
  Write(LogKind::Exception, Format("{} (in {})", error.what(), where.DebugName()));
}

void Log::Subscribe(Owner owner, std::function<void(const LogLine&)> listener) {
  std::erase_if(state.subscribers, [](const Subscriber& s) { return !s.owner.IsAlive(); });
  state.subscribers.push_back({std::move(owner), std::move(listener)});
}

void Log::Unsubscribe(const Owner& owner) {
  std::erase_if(state.subscribers, [&](const Subscriber& s) { return s.owner == owner; });
}

void Log::Deliver() {
  // What a subscriber logs waits for the next delivery; otherwise it would hear itself for ever.
  if (state.isDelivering) return;
  state.isDelivering = true;
  for (const LogLine& line : TakeWaitingLines()) {
    for (const Subscriber& subscriber : std::vector(state.subscribers)) {
      if (subscriber.owner.IsAlive()) Guarded(subscriber.owner, [&] { subscriber.listener(line); });
    }
  }
  state.isDelivering = false;
}

}  // namespace lf
