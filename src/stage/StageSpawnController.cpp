#include "stage/StageSpawnController.h"

namespace lf {

// TODO: spawn the wave, and share its pay out over the weights.
float StageSpawnController::GetCurrentCoinUnitValue() { return 0.f; }

float StageSpawnController::GetSkillPowerUnitValue() { return 0.f; }

}  // namespace lf
