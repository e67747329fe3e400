#include "run/GamePlayController.h"

#include "data/GlobalGameSetting.h"
#include "engine/animation/Figure.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/text/WorldText.h"
#include "run/camera/ShaderPropertyIDManager.h"

namespace lf {
namespace {
const RegisterTypes<GamePlayController> registered;
}

Vec2 GamePlayController::GameSize() { return GlobalGameSetting::Instance().GameSize; }

float GamePlayController::MonsterSpawnY() { return GlobalGameSetting::Instance().monsterSpawnY; }

float GamePlayController::GetConstrainedX_Clamp(float rawX) { return Clamp(rawX, -GameSize().x, GameSize().x); }

float GamePlayController::GetConstrainedX_Bounce(float rawX) {
  const float clamped = GetConstrainedX_Clamp(rawX);
  return clamped - (rawX - clamped);
}

void GamePlayController::GainCoin(float coin) {
  const float gained = coin * GetGainCoinRatio();
  coinInGameplay += gained;
  totalCoinInGameplay += gained;
}

void GamePlayController::AddCoin(int coin) {
  coinInGameplay += static_cast<float>(coin);
  totalCoinInGameplay += static_cast<float>(coin);
  ++totalCoinTimes;
}

void GamePlayController::AddSkillPower(float value) {
  const float power = Clamp01(skillPowerInGameplay + value);
  if (power == skillPowerInGameplay) return;
  skillPowerInGameplay = power;
  SetSkillBtnView(power);
}

void GamePlayController::EmitLineWarn(Vec3 pos, float width, float angle, float duration) {
  warnPar->GetTransform().SetPosition(pos);
  warnPar->duration = duration;
  warnPar->startWidth = width;
  warnPar->startRotation = 360.f - angle;
  warnPar->Play();
}

void GamePlayController::SetGlobalEnemySaturation(float satuation, float time) {
  const auto set = [this](float value) {
    globalEnemySaturation = value;
    ShaderPropertyIDManager::SetGlobalFloat(ShaderProperty::_GlobalEnemySaturation, value);
  };
  TweenValue(this, globalEnemySaturation, satuation, time, set);
}

}  // namespace lf
