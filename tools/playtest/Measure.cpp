// The commands that print figures. They judge nothing, as their results depend on the machine.
#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "app/ApplicationController.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"

namespace lf {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
// One frame at sixty a second, in milliseconds: the budget that a smooth game keeps.
constexpr double kFrameBudget = 1000.0 / 60.0;

void Frames(Playtest& game, Arguments& arguments) {
  using Stopwatch = std::chrono::steady_clock;
  std::vector<double> times;
  const double end = Time::UnscaledNow() + arguments.Number();
  do {
    const Stopwatch::time_point start = Stopwatch::now();
    game.RunFrame();
    Graphics::Get().DrawFrame();
    glFinish();
    times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
  } while (Time::UnscaledNow() < end);
  std::ranges::sort(times);
  const auto withinBudget = std::ranges::upper_bound(times, kFrameBudget) - times.begin();
  std::puts(Format("{} frames: median {:.1f} ms, 99 % within {:.1f} ms, {:.1f} % within {:.1f} ms, longest {:.1f} ms",
                   times.size(), times[times.size() / 2], times[times.size() * 99 / 100],
                   100.0 * static_cast<double>(withinBudget) / static_cast<double>(times.size()), kFrameBudget,
                   times.back())
                .c_str());
}

void Memory(Playtest&, Arguments&) {
  const struct mallinfo2 heap = mallinfo2();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::puts(Format("heap {:.1f} MB, peak resident {:.0f} MB", (heap.uordblks + heap.hblkhd) / kMegabyte,
                   usage.ru_maxrss * 1024.0 / kMegabyte)
                .c_str());
}

void Reload(Playtest& game, Arguments&) {
  ApplicationController::ReloadGame();
  game.RunSeconds(2.f);
}

const RegisterCommands registered{{"frames", Frames}, {"memory", Memory}, {"reload", Reload}};

}  // namespace
}  // namespace lf
