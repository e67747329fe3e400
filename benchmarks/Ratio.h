// Speed is stated as the ratio of two timings taken in one run, so that a figure means the same on any machine.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace lf {

// Seconds for one call: the median of several, which shrugs off other work on the machine.
double MedianSeconds(const std::function<void()>& work, int repeats = 31);

// Runs `measure`, which gives one ratio, and reports it beside the figure that we aim to stay under.
void ReportRatio(benchmark::State& state, double aim, const std::function<double()>& measure);

}  // namespace lf

#define RATIO_BENCHMARK(name) BENCHMARK(name)->Iterations(1)->Unit(benchmark::kMillisecond)
