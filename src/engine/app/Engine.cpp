#include "engine/app/Engine.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
namespace lf {
namespace {
struct State {
  EngineOptions options;
  Event<> phases[int(FramePhase::Count)];
};
}  // namespace
Engine::Engine(EngineOptions options) { PerGame<State>().options = std::move(options); }
Engine::~Engine() { detail::EndPerGameState(); }
void Engine::RunFrame(float dt) {
  Time::Advance(dt);
  for (auto& phase : PerGame<State>().phases) phase.Invoke();
}
const EngineOptions& Engine::Options() { return PerGame<State>().options; }
Event<>& Engine::On(FramePhase phase) { return PerGame<State>().phases[int(phase)]; }
}  // namespace lf
