/*
 * Runs a timing in a forked child, carries its figure back over a pipe, and puts figures or ratios
 * of them into the benchmark's counters. ReportFigure and ReportRatio each hand a closure to
 * Report, which calls it inside the benchmark loop; the closure goes through InFreshProcess for
 * every timing. An exception in the child crosses the pipe as text, is thrown again in the parent
 * and ends as the benchmark's error.
 */
#include "Ratio.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace lf {
namespace {

// The child's whole answer: whether it worked, and its figure or the first words of its error.
struct Answer {
  // Set only after the work has returned, so a failed run is not taken for a figure of 0.
  bool isFigure = false;
  double figure = 0.;
  // An array within the struct, not a string, as a pointer would mean nothing in the other
  // process. Longer texts are cut to 255 characters.
  char error[256] = {};
};

// A pipe may take fewer bytes than it is offered, so each write goes on where the last one
// stopped. A failure is not reported here; the parent notices it as an answer that is too short.
void WriteAll(int pipe, const Answer& answer) {
  const char* bytes = reinterpret_cast<const char*>(&answer);
  for (size_t written = 0; written < sizeof answer;) {
    const ssize_t count = write(pipe, bytes + written, sizeof answer - written);
    if (count <= 0) return;
    written += static_cast<size_t>(count);
  }
}

// False when the pipe ends before a whole answer has come, as when the child crashed.
bool ReadAll(int pipe, Answer& answer) {
  char* bytes = reinterpret_cast<char*>(&answer);
  size_t read = 0;
  while (read < sizeof answer) {
    const ssize_t count = ::read(pipe, bytes + read, sizeof answer - read);
    if (count <= 0) break;
    read += static_cast<size_t>(count);
  }
  return read == sizeof answer;
}

// Must not return, or the child would run on through the parent's benchmarks.
[[noreturn]] void RunChild(int pipe, const std::function<double()>& work) {
  Answer answer;
  try {
    answer.figure = work();
    answer.isFigure = true;
  } catch (const std::exception& error) {
    std::snprintf(answer.error, sizeof answer.error, "%s", error.what());
  }
  WriteAll(pipe, answer);
  close(pipe);
  // What the parent set up is the parent's to take down.
  _exit(0);
}

void Report(benchmark::State& state, double aim, const std::function<double()>& figure) {
  state.counters["aim"] = aim;
  try {
    for ([[maybe_unused]] auto iteration : state) state.counters["ratio"] = figure();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
}

}  // namespace

double MedianSeconds(const std::function<void()>& work, int repeats) {
  // Untimed, to keep the costs of a first call out of the median.
  work();
  std::vector<double> seconds;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(seconds);
  // Of 31 timings this is number 15 counted from 0, the middle one; of an even number, the upper
  // of the middle two. It needs at least one repeat.
  return seconds[seconds.size() / 2];
}

double InFreshProcess(const std::function<double()>& work) {
  int pipes[2];
  if (pipe(pipes) != 0) throw std::runtime_error("cannot make a pipe to a measuring process");
  // Text still waiting in the stdio buffers would be copied into the child, and come out twice if
  // the child flushed it too.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a measuring process");
  if (child == 0) {
    close(pipes[0]);
    RunChild(pipes[1], work);
  }
  // While the parent held this end open, reading would never meet the end of the pipe, and a child
  // that died unheard would leave the parent waiting forever.
  close(pipes[1]);
  Answer answer;
  const bool isWhole = ReadAll(pipes[0], answer);
  close(pipes[0]);
  int status = 0;
  // Reaps the child, so that no zombie stays behind, before any of the throws below.
  waitpid(child, &status, 0);
  if (!isWhole) throw std::runtime_error("the measuring process ended without an answer");
  if (!answer.isFigure) throw std::runtime_error(answer.error);
  return answer.figure;
}

void ReportFigure(benchmark::State& state, double aim, const std::function<double()>& measure) {
  Report(state, aim, [&] { return InFreshProcess(measure); });
}

void ReportRatio(benchmark::State& state, double aim, const std::function<double()>& numerator,
                 const std::function<double()>& denominator, int pairs, bool showsTimes) {
  Report(state, aim, [&] {
    std::vector<double> ratios, numerators, denominators;
    for (int pair = 0; pair < pairs; ++pair) {
      numerators.push_back(InFreshProcess(numerator));
      denominators.push_back(InFreshProcess(denominator));
      ratios.push_back(numerators.back() / denominators.back());
    }
    // Sorts the list in place, which undoes the pairing of the two sides; the ratios have been
    // taken by then.
    const auto median = [](std::vector<double>& values) {
      std::ranges::sort(values);
      return values[values.size() / 2];
    };
    if (showsTimes) {
      state.counters["ms"] = median(numerators) * 1e3;
      state.counters["baseMs"] = median(denominators) * 1e3;
    }
    return median(ratios);
  });
}

}  // namespace lf
