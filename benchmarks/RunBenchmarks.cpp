// What a run of the real game costs: to simulate, and to draw.
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "Ratio.h"
#include "app/ApplicationController.h"
#include "app/AssetManager.h"
#include "app/splash/OpeningAnimation.h"
#include "devtools/ProgressShortcuts.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "persistence/GameDataManager.h"
#include "persistence/LocalPrefs.h"
#include "playtest/StationVisitor.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "services/ServiceAPI.h"
#include "stage/environment/EnvironmentManager.h"

namespace lf {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr double kMaxSeconds = 600.;

// The chapters that teach, whose lessons wait for a finger.
constexpr int kTutorialChapters = 3;

// A run of the first ordinary chapter in auto mode, by a player who has done the tutorials. Its stations are answered
// by taps, as the test driver's bot answers them.
class OrdinaryRun {
 public:
  explicit OrdinaryRun(Drawing drawing) {
    if (!mkdtemp(folder.data())) Throw("cannot make {}", folder);
    Boot(drawing);
    RunUntil(IsStarted);
    ProgressShortcuts::PassMainChapters(kTutorialChapters);
    ProgressShortcuts::FinishTutorials();
    Boot(drawing);
    RunUntil(SkipToHome);
    ApplicationController::Instance().StartGame();
    RunUntil([] { return GamePlayController::Instance().isGaming; });
    GamePlayController::Instance().hero->SetAuto(true);
  }

  ~OrdinaryRun() {
    engine.reset();
    std::filesystem::remove_all(folder);
  }

  // False once the run is decided.
  bool Step() {
    stations.Step();
    RunFrame();
    return GamePlayController::Instance().isGaming && !GamePlayController::Instance().isFailed;
  }

 private:
  void Boot(Drawing drawing) {
    engine.reset();
    engine.emplace(EngineOptions{.dataFolder = folder, .drawing = drawing, .screenWidth = 540, .screenHeight = 960});
    // Home's daily dialogs would stay up over a run that no tap started.
    Settings::Override("home.promotions", "false");
    ServiceAPI::Instance();
    GameDataManager::SetHaveAutoBenchmark(true);
    RunUntil(AssetManager::AssetManagerReady);
    Scenes::Load("Game");
  }

  static bool IsStarted() { return ApplicationController::Existing() && ApplicationController::Instance().IsInit(); }

  static bool SkipToHome() {
    if (auto* story = Scenes::FindComponent<OpeningAnimation>()) story->OnSkipClick();
    if (auto* environment = EnvironmentManager::Existing()) environment->RequirePlayAnimation = false;
    return ApplicationController::Existing() && ApplicationController::Instance().IsAtHome();
  }

  void RunUntil(bool (*condition)()) {
    while (!condition()) RunFrame();
  }

  void RunFrame() {
    if (Time::UnscaledNow() > kMaxSeconds) Throw("the game is stuck");
    engine->RunFrame(kFrame);
  }

  std::string folder = std::filesystem::temp_directory_path() / "lanternfall-benchmark-XXXXXX";
  std::optional<Engine> engine;
  StationVisitor stations;
};

void SimulatedChapterAgainstRealTime(benchmark::State& state) {
  ReportFigure(state, 1. / 50., [] {
    OrdinaryRun run(Drawing::None);
    int frames = 1;
    const auto start = std::chrono::steady_clock::now();
    while (run.Step()) ++frames;
    // A lost run would be a chapter cut short.
    if (GamePlayController::Instance().isFailed) Throw("the hero fell before the chapter's end");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / (frames * kFrame);
  });
}
RATIO_BENCHMARK(SimulatedChapterAgainstRealTime);

// How often an ordinary run writes the save, in writes a minute of play: at most one a second, and no frame twice.
void SaveWritesPerMinuteOfARun(benchmark::State& state) {
  ReportFigure(state, 60., [] {
    OrdinaryRun run(Drawing::None);
    const int before = LocalPrefs::WriteCount();
    int frames = 1;
    for (int writes = before; run.Step(); ++frames) {
      if (LocalPrefs::WriteCount() > writes + 1) Throw("a frame of the run wrote the save twice");
      writes = LocalPrefs::WriteCount();
    }
    return (LocalPrefs::WriteCount() - before) / (frames * kFrame / 60.);
  });
}
RATIO_BENCHMARK(SaveWritesPerMinuteOfARun);

void MostDrawCallsInAFight(benchmark::State& state) {
  ReportFigure(state, 40., [] {
    constexpr int kFramesBetweenSamples = 30;
    OrdinaryRun run(Drawing::OffScreen);
    size_t most = 0;
    for (int frame = 0; run.Step(); ++frame) {
      if (frame % kFramesBetweenSamples != 0) continue;
      Graphics::Get().DrawFrame();
      most = std::max(most, Graphics::Get().LastFrame().Batches().size());
    }
    return static_cast<double>(most);
  });
}
RATIO_BENCHMARK(MostDrawCallsInAFight);

}  // namespace
}  // namespace lf
