/*
 * Starts a game, runs its frames and tears it down. Systems subscribe to phases through On, and
 * RunFrame invokes these in a fixed order between the World's steps and the resuming of routines.
 * Options and phase events live in PerGame state, so the constructor clears old state before
 * filling it and the destructor ends it last.
 */
#include "engine/app/Engine.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/PerGame.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineState.h"

namespace lf {
namespace {

struct EngineState {
  EngineOptions options;
  Event<> phases[static_cast<int>(FramePhase::Count)];
};

}  // namespace

Engine::Engine(EngineOptions options) {
  if (!options.dataFolder.empty()) std::filesystem::create_directories(options.dataFolder);
  // Whatever ran before this game, a test without an engine for instance, must leave nothing behind.
  detail::EndPerGameState();
  PerGame<EngineState>().options = std::move(options);
  // Read through Options() from here on, as the parameter has been moved from.
  Screen::SetPhysicalSize(Options().screenWidth, Options().screenHeight);
  Random::Seed(Options().seed);
  if (Options().drawing == Drawing::Window) Graphics::Get();
}

Engine::~Engine() {
  World::Get().TellQuit();
  Application::Quitting().Invoke();
  World::Get().DestroyAllScenes();
  // Routines stop while the PerGame state that holds their scheduler still exists.
  PerGame<RoutineScheduler>().StopAll();
  detail::EndPerGameState();
}

void Engine::RunFrame(float unscaledDelta) {
  World& world = World::Get();
  RoutineScheduler& routines = PerGame<RoutineScheduler>();

  Time::Advance(unscaledDelta);
  Log::Deliver();
  Input::Advance();
  On(FramePhase::Input).Invoke();

  // Time left over carries into the next frame: if the step were 0.02, an advance of 0.05 would
  // run two steps and keep 0.01, and a short frame may run none.
  for (unsteppedTime += Time::Delta(); unsteppedTime >= Time::kFixedStep; unsteppedTime -= Time::kFixedStep) {
    world.RunFixedSteps();
    On(FramePhase::Physics).Invoke();
    routines.Resume(WaitPhase::FixedStep);
  }

  world.RunFrameSteps();
  On(FramePhase::Tweens).Invoke();
  routines.Resume(WaitPhase::Frame);
  On(FramePhase::Animation).Invoke();
  world.RunLateSteps();

  On(FramePhase::Layout).Invoke();
  On(FramePhase::Draw).Invoke();
  On(FramePhase::Audio).Invoke();

  routines.Resume(WaitPhase::EndOfFrame);
  world.FreeDestroyed();
  Scenes::ApplyRequests();
  On(FramePhase::End).Invoke();
}

const EngineOptions& Engine::Options() { return PerGame<EngineState>().options; }

Event<>& Engine::On(FramePhase phase) { return PerGame<EngineState>().phases[static_cast<int>(phase)]; }

}  // namespace lf
