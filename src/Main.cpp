#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/DataFolderLock.h"
#include "engine/app/Engine.h"
#include "engine/app/Window.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"

namespace lf {
namespace {

constexpr const char* kUsage = R"(usage: lanternfall [options]
  --data-dir DIR   where the save is kept (default: $XDG_DATA_HOME/lanternfall)
  --verbose        print the whole log, and not only errors, each line with the seconds since the start, and each
                   frame that took more than 33 ms
For developers:
  --scene NAME     start in another scene
  --content DIR    look for content there first
)";

// After a stall the game goes on from where it was and does not jump ahead.
constexpr float kLongestStep = 0.1f;

std::string DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Format("{}/lanternfall", data);
  if (const char* home = std::getenv("HOME"); home && *home) return Format("{}/.local/share/lanternfall", home);
  Throw("HOME is not set: say where to keep the save with --data-dir");
}

// With `isVerbose`, a frame that the player would see as a stutter is logged with how long it took.
void RunUntilQuit(Engine& engine, bool isVerbose) {
  using SteadyClock = std::chrono::steady_clock;
  // The first frame is drawn at once, as if a frame had just gone by.
  auto lastFrame = SteadyClock::now() - std::chrono::duration_cast<SteadyClock::duration>(
                                            std::chrono::duration<double>(1.0 / Application::TargetFrameRate()));
  for (int64_t frame = 1; !Application::IsQuitRequested(); ++frame) {
    const std::chrono::duration<double> interval(1.0 / Application::TargetFrameRate());
    const auto next = lastFrame + std::chrono::duration_cast<SteadyClock::duration>(interval);
    // A frame that has time to spare is shown before the wait, not after it with the next.
    if (SteadyClock::now() < next) Graphics::Get().FinishShowing();
    std::this_thread::sleep_until(next);
    const auto now = SteadyClock::now();
    engine.RunFrame(std::min(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), kLongestStep));
    const std::chrono::duration<double, std::milli> took = SteadyClock::now() - now;
    if (isVerbose && took.count() > Time::kLongFrameMilliseconds)
      Log::Info("A frame took {:.0f} ms (frame {})", took.count(), frame);
  }
}

// A player who started the game from a desktop sees no terminal, so a second copy says it in a box too.
DataFolderLock LockDataFolder(const std::string& folder) {
  try {
    return DataFolderLock(folder);
  } catch (const std::runtime_error& refusal) {
    Window::ShowRefusal(Format("The game cannot start: {}", refusal.what()));
    throw;
  }
}

void Run(CommandLine arguments) {
  if (arguments.TakeFlag("--help")) return void(std::fputs(kUsage, stdout));

  EngineOptions options{.drawing = Drawing::Window, .sound = true, .seed = std::random_device()(), .isRealTime = true};
  const std::optional<std::string> dataFolder = arguments.TakeFolder("--data-dir");
  options.dataFolder = dataFolder ? *dataFolder : DefaultDataFolder();
  if (const auto folder = arguments.TakeFolder("--content")) {
    options.contentFolders.insert(options.contentFolders.begin(), *folder);
  }
  const std::string scene = arguments.TakeValue("--scene").value_or("Splash");
  const bool isVerbose = arguments.TakeFlag("--verbose");
  arguments.TakeRest(0);

  const auto start = std::chrono::steady_clock::now();
  Log::Subscribe(Owner::Forever(), [isVerbose, start](const LogLine& line) {
    if (isVerbose) {
      const std::chrono::duration<double> sinceStart = std::chrono::steady_clock::now() - start;
      std::fprintf(stderr, "%7.3f %s\n", sinceStart.count(), line.text.c_str());
    } else if (line.IsError()) {
      std::fprintf(stderr, "%s\n", line.text.c_str());
    }
  });
  const DataFolderLock lock = LockDataFolder(options.dataFolder);
  Engine engine(std::move(options));
  if (!ContentFiles::Exists(Format("scenes/{}.json", scene))) Throw("there is no scene {}", scene);
  Scenes::Load(scene);
  // Built now rather than at the end of the first frame, so that the first frame already shows it.
  Scenes::ApplyRequests();
  RunUntilQuit(engine, isVerbose);
}

}  // namespace
}  // namespace lf

int main(int argc, char** argv) {
  try {
    lf::Run(lf::CommandLine({argv + 1, argv + argc}));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lanternfall: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
