// Speed is stated as the ratio of two timings taken in one run, so that a figure means the same on any machine.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace lf {

// Seconds for one call: the median of several, which shrugs off other work on the machine.
double MedianSeconds(const std::function<void()>& work, int repeats = 31);

// Runs `work` in a child process forked from this one, which measures nothing itself, and gives back its result. So
// every timing starts from the same heap, the same caches and the same static state of the game, whichever benchmarks
// ran before it and in whatever order. Throws when the child fails.
double InFreshProcess(const std::function<double()>& work);

// Reports `measure`, taken in a fresh process, beside the figure that we aim to stay under.
void ReportFigure(benchmark::State& state, double aim, const std::function<double()>& measure);

// Reports `numerator` / `denominator`, each timed in a fresh process of its own: the median of `pairs` such ratios, as
// other work on the machine comes and goes between the two timings of a pair. With `showsTimes`, also the median of
// each side's timings in milliseconds, as `ms` and `baseMs`, for comparing a side with another program timed alike.
void ReportRatio(benchmark::State& state, double aim, const std::function<double()>& numerator,
                 const std::function<double()>& denominator, int pairs = 5, bool showsTimes = false);

}  // namespace lf

#define RATIO_BENCHMARK(name) BENCHMARK(name)->Iterations(1)->Unit(benchmark::kMillisecond)
