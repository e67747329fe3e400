#include "engine/core/Background.h"

#include <sched.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace lf {
namespace {

// The software driver names its drawing threads so, numbered from 0.
constexpr std::string_view kDrawingThread = "llvmpipe-";

std::vector<int> AllowedCores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return {};
  std::vector<int> cores;
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &allowed)) cores.push_back(core);
  }
  return cores;
}

// The number that the thread's name ends with, for a drawing thread of the driver.
std::optional<int> DrawingThreadNumber(const std::filesystem::path& thread) {
  std::ifstream file(thread / "comm");
  std::string name;
  if (!std::getline(file, name) || !name.starts_with(kDrawingThread)) return std::nullopt;
  const std::string_view digits = std::string_view(name).substr(kDrawingThread.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || number < 0) return std::nullopt;
  return number;
}

}  // namespace

// Such a thread runs only on a core that no other thread of the game wants, and gives way at once to a frame's thread
// that wakes. A niceness let it keep the core for a few milliseconds more, which a window's frame on two cores
// could not spare. It still runs whenever the frames wait, so a frame that waits for its work gets it done.
void YieldToFrames() {
  const sched_param parameters{};
  sched_setscheduler(gettid(), SCHED_IDLE, &parameters);
}

// Thread n goes to the nth core allowed, so that as many threads as cores take one core each.
int SpreadDrawingThreads() {
  const std::vector<int> cores = AllowedCores();
  if (cores.size() < 2) return 0;
  int held = 0;
  std::error_code error;
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task", error)) {
    const std::optional<int> number = DrawingThreadNumber(thread.path());
    const std::string id = thread.path().filename().string();
    pid_t tid = 0;
    if (!number || std::from_chars(id.data(), id.data() + id.size(), tid).ec != std::errc()) continue;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cores[static_cast<size_t>(*number) % cores.size()], &one);
    if (sched_setaffinity(tid, sizeof one, &one) == 0) ++held;
  }
  return held;
}

}  // namespace lf
