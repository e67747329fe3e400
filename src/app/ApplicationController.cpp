#include "app/ApplicationController.h"

namespace lf {

// TODO: start-up and the main loop.
void ApplicationController::StartGame() {}
RoutineHandle ApplicationController::ShowWelcomePage() { return {}; }
RoutineHandle ApplicationController::ShowCharacterPage() { return {}; }
void ApplicationController::ReloadGame() {}
bool ApplicationController::ChangeDateCheck() { return false; }
void ApplicationController::RefreshMainChapterAchievementState() {}
void ApplicationController::OnCreated() {}
void ApplicationController::OnFrame() {}

}  // namespace lf
