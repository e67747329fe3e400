#include "Ratio.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace lf {

double MedianSeconds(const std::function<void()>& work, int repeats) {
  work();
  std::vector<double> seconds;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(seconds);
  return seconds[seconds.size() / 2];
}

void ReportRatio(benchmark::State& state, double aim, const std::function<double()>& measure) {
  for ([[maybe_unused]] auto iteration : state) state.counters["ratio"] = measure();
  state.counters["aim"] = aim;
}

}  // namespace lf
