/*
 * Runs an engine frame by frame at a fixed step and judges its log at the end. The constructor
 * prepares the options and starts the first engine; Restart swaps in a new one on the same data
 * folder, while the log, the expected errors and the added content live on in the fixture. The
 * destructor then holds the collected lines against the expected errors.
 */
#include "support/EngineTest.h"

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Clock.h"

namespace lf {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

std::string MakeTemporaryFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "lanternfall-test-XXXXXX";
  // mkdtemp writes the name it chose over the X's in place, so `folder` holds the real path
  // afterwards.
  if (!mkdtemp(folder.data())) Throw("Cannot make {}", folder);
  return folder;
}

EngineTest::EngineTest(EngineOptions wanted) : options(std::move(wanted)) {
  options.dataFolder = MakeTemporaryFolder();
  options.contentFolders.insert(options.contentFolders.begin(), SourceFolder() + "/tests/content");
  if (options.systemLanguage.empty()) options.systemLanguage = "en";
  // Subscribed before the first engine exists, so that error lines from its start count too.
  Log::Subscribe(this, [this](const LogLine& line) { log.push_back(line); });
  Restart();
}

EngineTest::~EngineTest() {
  Stop();
  // Lines still waiting must reach `log` before the two checks below read it.
  Log::Deliver();
  std::filesystem::remove_all(options.dataFolder);

  for (const LogLine& line : log) {
    const auto isExpected = [&](const std::string& text) { return Contains(line.text, text); };
    if (line.IsError() && std::ranges::none_of(expectedErrors, isExpected)) ADD_FAILURE() << "Logged: " << line.text;
  }
  for (const std::string& text : expectedErrors) {
    const auto isIt = [&](const LogLine& line) { return line.IsError() && Contains(line.text, text); };
    if (std::ranges::none_of(log, isIt)) ADD_FAILURE() << "No error line has: " << text;
  }
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine->RunFrame(kFrame);
}

void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is asked before each frame, so one that already holds runs no frame, and 30
  // seconds allow at most 1800. It is asked once more at the end, so it must bear repeated calls.
  for (int frames = RoundToInt(seconds / kFrame); frames > 0 && !condition(); --frames) RunFrames();
  return condition();
}

void EngineTest::Stop() {
  // Read only while an engine exists, so that a second Stop, such as the destructor's, keeps the
  // first time.
  if (engine) stoppedAt = Clock::UtcNow();
  engine.reset();
}

void EngineTest::Restart() {
  // The old engine must be gone first, since the assignment below would build the new one before
  // destroying the old.
  Stop();
  engine = std::make_unique<Engine>(options);
  // The calendar moves with the frames, as the game's time does, so that a busy machine changes nothing that a test
  // sees. It starts at a whole second of the machine's clock.
  const DateTime start = std::max(Clock::UtcNow(), stoppedAt.value_or(DateTime::MinValue()));
  constexpr int64_t second = TimeSpan::kTicksPerSecond;
  // Rounds up, so the calendar never falls behind `stoppedAt`: 10.2 seconds become 11, and exactly
  // 10 stay 10.
  Clock::Fix(DateTime::FromTicks((start.Ticks() + second - 1) / second * second, DateTimeKind::Utc));
  for (const auto& [path, text] : addedContent) ContentFiles::Add(path, text);
}

void EngineTest::AddContent(const std::string& address, const std::string& json) {
  addedContent.emplace_back(address + ".json", json);
  ContentFiles::Add(address + ".json", json);
}

SceneObject& EngineTest::Spawn(const std::string& json, SceneObject* parent) {
  // The count runs on across restarts, so a new template never takes the address of one that
  // Restart adds again.
  const std::string address = Format("spawned{}", ++spawnCount);
  AddContent("templates/" + address, json);
  const SceneObject& original = Assets::Template(address);
  SceneObject& copy = *Instantiate(original, parent);
  copy.name = original.name;
  return copy;
}

void EngineTest::ExpectError(const std::string& text) { expectedErrors.push_back(text); }

bool EngineTest::WasLogged(const std::string& text) const {
  return std::ranges::any_of(log, [&](const LogLine& line) { return Contains(line.text, text); });
}

}  // namespace lf
