// A fixture with a running engine, an empty data folder and no scene. The test fails on any error line or logged
// exception that it did not expect.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Scenes.h"

namespace lf {

class EngineTest : public testing::Test, public Tracked {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  // `options` may ask for drawing or another screen. Content comes from tests/content first, then the game's.
  explicit EngineTest(EngineOptions options = {});
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  // False when the condition did not come true in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30.f);

  // Quits, and starts a new game on the same data folder. Its calendar goes on from where the last game's stopped.
  void Restart();
  void Stop();

  // Adds a content file for this test; `address` has no ".json".
  void AddContent(const std::string& address, const std::string& json);
  // A live copy of the template that `json` describes, under the template's own name.
  SceneObject& Spawn(const std::string& json, SceneObject* parent = nullptr);

  // An error line with this text must come (or have come) before the test ends, and does not fail it.
  void ExpectError(const std::string& text);
  bool WasLogged(const std::string& text) const;

  EngineOptions options;
  std::unique_ptr<Engine> engine;
  std::vector<LogLine> log;

 private:
  std::optional<DateTime> stoppedAt;
  std::vector<std::string> expectedErrors;
  std::vector<std::pair<std::string, std::string>> addedContent;
  int spawnCount = 0;
};

// A new empty folder; the caller removes it.
std::string MakeTemporaryFolder();

}  // namespace lf
