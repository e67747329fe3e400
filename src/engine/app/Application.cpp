/*
 * Keeps the program's quit, pause, focus and frame rate state in one PerGame object, which the
 * functions here reach through State(). Quit only sets a flag for others to poll, while pause and
 * focus changes are passed on to the World at once.
 */
#include "engine/app/Application.h"

#include "engine/core/PerGame.h"
#include "engine/scene/World.h"

namespace lf {
namespace {

constexpr int kLowFrameRate = 30;
constexpr int kHighFrameRate = 60;

struct ApplicationState {
  Event<> quitting;
  Event<bool> focusChanged;
  int targetFrameRate = kHighFrameRate;
  bool isQuitRequested = false;
  bool isPaused = false;
  bool hasFocus = true;
};

ApplicationState& State() { return PerGame<ApplicationState>(); }

}  // namespace

void Application::Quit() { State().isQuitRequested = true; }
bool Application::IsQuitRequested() { return State().isQuitRequested; }
Event<>& Application::Quitting() { return State().quitting; }

void Application::SetPaused(bool isPaused) {
  // The new value is stored before the World hears of it. A repeated report changes nothing and
  // tells nobody.
  if (std::exchange(State().isPaused, isPaused) != isPaused) World::Get().TellPause(isPaused);
}

void Application::SetFocus(bool hasFocus) {
  if (std::exchange(State().hasFocus, hasFocus) == hasFocus) return;
  World::Get().TellFocus(hasFocus);
  State().focusChanged.Invoke(hasFocus);
}

bool Application::IsPaused() { return State().isPaused; }
Event<bool>& Application::FocusChanged() { return State().focusChanged; }

int Application::TargetFrameRate() { return State().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  // 1 to 30 give 30 and everything else gives 60, so 45, 0 and -1 all do.
  State().targetFrameRate = framesPerSecond > 0 && framesPerSecond <= kLowFrameRate ? kLowFrameRate : kHighFrameRate;
}

}  // namespace lf
