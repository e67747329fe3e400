// The commands that print figures. They judge nothing, as their results depend on the machine.
#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "app/ApplicationController.h"
#include "engine/app/Engine.h"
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
// Milliseconds of a frame that a player sees as a stutter: the same as the verbose log's.
constexpr double kLongFrame = Time::kLongFrameMilliseconds;

using Stopwatch = std::chrono::steady_clock;

// Milliseconds that one frame took to simulate, draw and finish, as a window draws it. In a window the frame itself
// draws it there, and is swapped onto the screen here, within its own time.
double TimedFrame(Playtest& game) {
  const Stopwatch::time_point start = Stopwatch::now();
  game.RunFrame();
  if (Engine::Options().drawing != Drawing::Window) Graphics::Get().DrawFrame(Graphics::Pictures::Spread);
  glFinish();
  if (Engine::Options().drawing == Drawing::Window) Graphics::Get().FinishShowing();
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

// The area of a triangle's part within a clip.
double AreaWithin(std::array<Vec2, 3> triangle, Vec2 low, Vec2 high) {
  std::vector<Vec2> polygon(triangle.begin(), triangle.end()), clipped;
  // Each side of the clip in turn: what lies beyond it is cut off.
  for (int side = 0; side < 4 && !polygon.empty(); ++side) {
    const int axis = side % 2;
    const float limit = side < 2 ? low[axis] : high[axis];
    const auto isIn = [&](Vec2 point) { return side < 2 ? point[axis] >= limit : point[axis] <= limit; };
    clipped.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      if (isIn(a)) clipped.push_back(a);
      if (isIn(a) != isIn(b)) clipped.push_back(a + (b - a) * ((limit - a[axis]) / (b[axis] - a[axis])));
    }
    std::swap(polygon, clipped);
  }
  double twice = 0.0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2.0;
}

// How many times over the quads of a frame cover the screen, the world's and the pages' together: each time is a fill
// of the whole screen for a software rasteriser. A quad covers what its two triangles do within its clip.
void Overdraw(Playtest&, Arguments&) {
  const DrawList& frame = (Graphics::Get().DrawFrame(), Graphics::Get().LastFrame());
  const std::span<const Vertex> corners = frame.Vertices();
  double covered = 0.0;
  for (const DrawList::Batch& batch : frame.Batches()) {
    const Vec2 clipLow(batch.clip.x, batch.clip.y);
    const Vec2 clipHigh = clipLow + Vec2(batch.clip.width, batch.clip.height);
    for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      const auto at = [&](int corner) { return corners[quad * 4 + corner].position; };
      covered +=
          AreaWithin({at(0), at(1), at(2)}, clipLow, clipHigh) + AreaWithin({at(0), at(2), at(3)}, clipLow, clipHigh);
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
