// The running program as the game sees it: focus, pause, quitting and the frame rate.
#pragma once

#include "engine/core/Event.h"

namespace lf::Application {

// The game ends after this frame, and runs its quit hooks then.
void Quit();
bool IsQuitRequested();
// Raised when the game ends, after the components' OnAppQuit and before anything is destroyed.
Event<>& Quitting();

// The window or the test driver reports these; components hear of each change.
void SetPaused(bool isPaused);
void SetFocus(bool hasFocus);
bool IsPaused();
Event<bool>& FocusChanged();

// 30 or 60: some of the game's motion is tuned frame by frame.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace lf::Application
