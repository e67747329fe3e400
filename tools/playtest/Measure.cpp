// The commands that print figures. They judge nothing, as their results depend on the machine.
#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "app/ApplicationController.h"
#include "engine/core/SlabsHeld.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"

namespace lf {
namespace {

constexpr double kMebibyte = 1024.0 * 1024.0;
// One frame at sixty a second, in milliseconds: the budget that a smooth game keeps.
constexpr double kFrameBudget = 1000.0 / 60.0;
// Milliseconds of a frame that a player sees as a stutter.
constexpr double kLongFrame = 50.0;

using Stopwatch = std::chrono::steady_clock;

// Milliseconds that one frame took to simulate, draw and finish, as a window draws it.
double TimedFrame(Playtest& game) {
  const Stopwatch::time_point start = Stopwatch::now();
  game.RunFrame();
  Graphics::Get().DrawFrame(Graphics::Pictures::Spread);
  glFinish();
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

void PrintFrameTimes(std::vector<double> times) {
  std::ranges::sort(times);
  const auto withinBudget = std::ranges::upper_bound(times, kFrameBudget) - times.begin();
  std::puts(Format("{} frames: median {:.1f} ms, 99 % within {:.1f} ms, {:.1f} % within {:.1f} ms, longest {:.1f} ms",
                   times.size(), times[times.size() / 2], times[times.size() * 99 / 100],
                   100.0 * static_cast<double>(withinBudget) / static_cast<double>(times.size()), kFrameBudget,
                   times.back())
                .c_str());
}

void Frames(Playtest& game, Arguments& arguments) {
  std::vector<double> times;
  const double end = Time::UnscaledNow() + arguments.Number();
  do {
    times.push_back(TimedFrame(game));
  } while (Time::UnscaledNow() < end);
  PrintFrameTimes(std::move(times));
}

// Draws each frame until the page is up and still, then says when that was in the game's seconds, how the frames
// after the first went, and which of them were long, with the game's second at which each began.
void FramesUntil(Playtest& game, Arguments& arguments) {
  const std::string page = arguments.Word();
  const double end = Time::UnscaledNow() + arguments.NumberOr(60.f);
  std::vector<double> times;
  std::string longOnes;
  while (!IsUpAndStill(page)) {
    if (Time::UnscaledNow() >= end) Throw("showing {} did not happen in time", page);
    const double begun = Time::UnscaledNow();
    times.push_back(TimedFrame(game));
    if (times.size() > 1 && times.back() > kLongFrame)
      longOnes += Format(" {:.0f} ms at {:.2f} s,", times.back(), begun);
  }
  std::puts(Format("{} up and still after {:.2f} s; the first frame took {:.1f} ms", page, Time::UnscaledNow(),
                   times.empty() ? 0.0 : times.front())
                .c_str());
  if (times.size() > 1) PrintFrameTimes({times.begin() + 1, times.end()});
  if (!longOnes.empty()) longOnes.pop_back();
  std::puts(
      Format("frames over {:.0f} ms after the first:{}", kLongFrame, longOnes.empty() ? " none" : longOnes).c_str());
}

// How many times over the quads of a frame cover the screen, the world's and the pages' together: each time is a fill
// of the whole screen for a software rasteriser.
void Overdraw(Playtest&, Arguments&) {
  const DrawList& frame = (Graphics::Get().DrawFrame(), Graphics::Get().LastFrame());
  const std::span<const Vertex> corners = frame.Vertices();
  double covered = 0.0;
  for (const DrawList::Batch& batch : frame.Batches()) {
    const Vec2 clipLow(batch.clip.x, batch.clip.y);
    const Vec2 clipHigh = clipLow + Vec2(batch.clip.width, batch.clip.height);
    for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      Vec2 low = corners[quad * 4].position, high = low;
      for (int corner = 1; corner < 4; ++corner) {
        low = glm::min(low, corners[quad * 4 + corner].position);
        high = glm::max(high, corners[quad * 4 + corner].position);
      }
      const Vec2 size = glm::max(glm::min(high, clipHigh) - glm::max(low, clipLow), Vec2(0.f));
      covered += size.x * size.y;
    }
  }
  std::puts(
      Format("{} quads cover the screen {:.2f} times", corners.size() / 4, covered / (frame.Size().x * frame.Size().y))
          .c_str());
}

void Memory(Playtest&, Arguments&) {
  const struct mallinfo2 heap = mallinfo2();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::puts(Format("heap {:.1f} MiB, peak resident {:.0f} MiB",
                   (heap.uordblks + heap.hblkhd + Slabs::SlabBytes()) / kMebibyte, usage.ru_maxrss * 1024.0 / kMebibyte)
                .c_str());
}

void Reload(Playtest& game, Arguments&) {
  ApplicationController::ReloadGame();
  game.RunSeconds(2.f);
}

const RegisterCommands registered{
    {"frames", Frames}, {"frames-until", FramesUntil}, {"overdraw", Overdraw}, {"memory", Memory}, {"reload", Reload}};

}  // namespace
}  // namespace lf
