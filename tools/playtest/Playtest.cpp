/*
 * Runs the whole game in the caller's process, one frame at a time, with posted input in place of
 * a finger. The waits and gestures pass their time through RunFrame, so a logged error stops any
 * of them. Log lines reach Hear as they come, and RunFrame throws at its end for those kept as
 * errors. Options and setting overrides live outside the engine, which lets Restart build a new
 * one from them.
 */
#include "playtest/Playtest.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/app/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "persistence/LocalPrefs.h"

namespace lf {
namespace {

constexpr size_t kKeptLogLines = 5000;

}  // namespace

Playtest::Playtest(PlaytestOptions options) : options(std::move(options)) {
  // Subscribed before the engine is built, so that errors logged during its start are heard too.
  Log::Subscribe(this, [this](const LogLine& line) { Hear(line); });
  Start();
}

// The engine goes first, while Hear can still write to errors and recentLog. Left to declaration
// order, both would be destroyed before it.
Playtest::~Playtest() { engine.reset(); }

void Playtest::Start() {
  engine = std::make_unique<Engine>(options.engine);
  Clock::SetZone("UTC");
  Clock::Fix(options.startTime);
  for (const auto& [key, json] : settings) Settings::Override(key, json);
  Scenes::Load(options.scene);
  isFirstSceneDue = true;
}

void Playtest::Quit() {
  options.startTime = Clock::UtcNow();
  engine.reset();
}

void Playtest::Restart(std::optional<DateTime> at) {
  Quit();
  if (at) options.startTime = *at;
  // Or every start would repeat the draws of the first.
  ++options.engine.seed;
  Start();
}

void Playtest::OverrideSetting(std::string key, std::string json) {
  Settings::Override(key, json);
  settings.emplace_back(std::move(key), std::move(json));
}

void Playtest::RunFrame() {
  if (std::exchange(isFirstSceneDue, false)) Scenes::ApplyRequests();
  if (beforeFrame) beforeFrame();
  // Counted after the first scene and beforeFrame, so only writes within the engine's own frame
  // weigh: from 7 to 8 passes, from 7 to 9 throws.
  const int writes = LocalPrefs::WriteCount();
  engine->RunFrame(1.f / static_cast<float>(Application::TargetFrameRate()));
  // What one frame changes is one write of the save, whatever the frame does.
  if (LocalPrefs::WriteCount() > writes + 1)
    Throw("a frame wrote the save {} times", LocalPrefs::WriteCount() - writes);
  FailOnErrors();
}

void Playtest::RunSeconds(float seconds) {
  for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) RunFrame();
}

void Playtest::RunUntil(const std::function<bool()>& condition, float seconds, const std::string& what) {
  // The condition is asked before the time, so one that already holds runs no frame, and one met
  // by the last frame still passes.
  for (const double end = Time::UnscaledNow() + seconds; !condition(); RunFrame()) {
    if (Time::UnscaledNow() >= end) Throw("{} did not happen in {} s", what, seconds);
  }
}

void Playtest::Press(Vec2 point) {
  Input::PostPointerMove(point);
  Input::PostPointerButton(true);
  RunFrame();
}

void Playtest::Move(Vec2 point) {
  Input::PostPointerMove(point);
  RunFrame();
}

void Playtest::Release() {
  Input::PostPointerButton(false);
  RunFrame();
}

void Playtest::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Playtest::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  // At 60 frames a second, 0.5 s makes 30 moves. At least one is made, so even a drag of no length
  // in time ends exactly on `to`.
  const int steps = std::max(1, RoundToInt(seconds * static_cast<float>(Application::TargetFrameRate())));
  for (int step = 1; step <= steps; ++step) Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  Release();
}

void Playtest::Back() {
  Input::PostBack();
  RunFrame();
}

bool Playtest::ConsumeLogUpTo(const std::string& text) {
  const auto line = std::ranges::find_if(recentLog, [&](const std::string& l) { return Strings::Contains(l, text); });
  if (line == recentLog.end()) return false;
  recentLog.erase(recentLog.begin(), line + 1);
  return true;
}

void Playtest::Hear(const LogLine& line) {
  recentLog.push_back(line.text);
  if (recentLog.size() > kKeptLogLines) recentLog.pop_front();
  const auto covers = [&](const std::string& text) { return Strings::Contains(line.text, text); };
  if (line.IsError() && std::ranges::none_of(tolerated, covers)) errors.push_back(line.text);
}

void Playtest::FailOnErrors() {
  // The list is emptied as it is thrown, so a caller that catches this does not meet the same
  // errors on the next frame.
  if (!errors.empty()) Throw("the game logged an error: {}", Strings::Join(std::exchange(errors, {}), "\n"));
}

}  // namespace lf
