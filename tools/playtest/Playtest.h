// The real game, off screen and at a fixed step, with a finger and a back key to act on it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

namespace lf {

struct PlaytestOptions {
  EngineOptions engine;
  std::string scene = "Splash";
  DateTime startTime{2027, 1, 4, 9, 0, 0, DateTimeKind::Utc};
};

class Playtest : public Tracked {
 public:
  explicit Playtest(PlaytestOptions options);
  ~Playtest() override;

  // All running fails on an error line that is not tolerated.
  void RunFrame();
  void RunSeconds(float seconds);
  // Fails with "`what` did not happen" when the time is up.
  void RunUntil(const std::function<bool()>& condition, float seconds, const std::string& what);
  // Called before each frame until it is replaced; for play that goes on while the script waits.
  std::function<void()> beforeFrame;
  // How the bots steer their runs: "on", or "human" once a script has said `autoplay human`.
  std::string botStyle = "on";
  // Each steering bot draws from the seed and its own number, so a seed repeats the whole game.
  uint64_t botRuns = 0;
  uint64_t Seed() const { return options.engine.seed; }

  // In viewport units: 0 to 1, y up.
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void Back();

  // Quits and starts again on the same data. The clock and the settings carry on, or the clock is set to `at`.
  void Restart(std::optional<DateTime> at = std::nullopt);
  // Ends the game as closing the window does.
  void Quit();
  void OverrideSetting(std::string key, std::string json);
  void Tolerate(std::string errorText) { tolerated.push_back(std::move(errorText)); }

  void FailOnErrors();
  const std::deque<std::string>& RecentLog() const { return recentLog; }
  // Whether a line with this text came since the one that the last call found.
  bool ConsumeLogUpTo(const std::string& text);

 private:
  void Start();
  void Hear(const LogLine& line);

  PlaytestOptions options;
  std::unique_ptr<Engine> engine;
  // The first scene is built just before the first frame, as the game does, and after the script's first lines, so
  // that a setting or a tolerated error that they give holds from the scene's creation on.
  bool isFirstSceneDue = false;
  std::vector<std::pair<std::string, std::string>> settings;
  // The frame-rate sample of a first run and the store's promotions report through the error log.
  std::vector<std::string> tolerated = {"BenchMark ",
                                        "平均FPS",
                                        "Start to promote ",
                                        " is not allow to buy.",
                                        "Item cannot be bought",
                                        "Save file not exsit",
                                        "[CloudSave]Finished uploading",
                                        "Cloud Save Download Progress"};
  std::vector<std::string> errors;
  std::deque<std::string> recentLog;
};

}  // namespace lf
