// TODO: give these their bodies once effects, stage objects and chapters are there.
#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"

namespace lf {
void GamePlayController::Describe(Type<GamePlayController>&) {}
void GamePlayController::Init() {}
IEffectableObject* GamePlayController::HeroEffectableObject() const { return nullptr; }
std::shared_ptr<StageObjectTypeData> GamePlayController::GetStageObjectTypeData() { return nullptr; }
// Null whatever the kind and position, so a caller has to test the pointer before using it.
StageObject* GamePlayController::SpawnStageObject(StageObjectEnum, Vec3) { return nullptr; }
StageObject* GamePlayController::SpawnStageObject(StageObjectEnum, Vec3, int, int) { return nullptr; }
// Makes GetGainCoinRatio 1 + 0 = 1, which leaves gained coins unscaled.
int GamePlayController::EffectGainCoinRatio() const { return 0; }
// The ratio comes to 1, so GainSkillPower passes its value on to AddSkillPower unchanged.
float GamePlayController::EffectGainSkillPowerRatio() const { return 0.f; }
void GamePlayController::EruptParOnMonsterHit(const StageObject&) {}
void GamePlayController::EruptParOnMonsterDied(const StageObject&) {}
void GamePlayController::SetSkillBtnView(float) {}
void GamePlayController::UseProactiveSkill() {}
void GamePlayController::UpdateGamePlayFightingTime(float) {}
void GamePlayController::HideGamePlayFightingTime() {}
// Each call makes a new executor that holds no task. The pointer is not null, so a caller can use
// it without a check.
std::shared_ptr<TaskExecutor> GamePlayController::StartMainGameTask() { return std::make_shared<TaskExecutor>(); }
void GamePlayController::OnFailed() {}
Routine GamePlayController::GameOver() { return {}; }
void GamePlayController::ExitGamePlay() {}
// Tells the caller that there were no coins to show.
bool GamePlayController::GiveCoin() { return false; }
Routine GamePlayController::RedeemeChest() { return {}; }
Routine GamePlayController::ShowLoseTip() { return {}; }
}  // namespace lf
