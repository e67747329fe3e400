/*
 * Sets up the objects a run shares, spawns stage objects out of one pool per kind, keeps the coin
 * and skill-power counters, and plays the hit, death and warning effects. Init has to run before
 * the rest: spawning hangs objects under the folder it creates, and the eruptions replay the
 * particle systems it instantiates. A spawn asks PoolOf for the kind's pool, which is built on
 * first use, then prepares the reused object step by step before handing it out. Field limits and
 * the spawn height come from the global settings on each call.
 */
#include "run/GamePlayController.h"

#include "app/AssetManager.h"
#include "data/GlobalGameSetting.h"
#include "effects/EffectManager.h"
#include "engine/animation/Figure.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/text/WorldText.h"
#include "foundation/pools/ObjectPool.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "run/camera/ShaderPropertyIDManager.h"
#include "run/hero/Hero.h"
#include "run/items/GoldDigger.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/StageObject.h"
#include "run/objects/StageObjectTypeData.h"
#include "stage/NodeStage.h"

namespace lf {
namespace {

const RegisterTypes<GamePlayController> registered;

constexpr int kInitialPoolSize = 3;

// Zero without a hero, so the ratios built on this sum fall back to 1 between runs.
float EffectSumOf(const Ref<Hero>& hero, EffectType type) {
  return hero ? EffectManager::Instance().GetEffectSum(*hero, type) : 0.f;
}

// A target needs at least two colours in its list. One particle system serves many targets in
// turn, so the colours are written before PlayAt starts the burst.
void EruptInColorsOf(const StageObject& target, ParticleSystem& particles) {
  particles.startColor = target.deadParColorList.at(0);
  particles.startColor2 = target.deadParColorList.at(1);
  particles.PlayAt(target.GetTransform().Position());
}

}  // namespace

// Lists the fields that the header groups as set in the scene. A new field of that group needs its
// entry here too; run state such as the hero or the counters stays out.
void GamePlayController::Describe(Type<GamePlayController>& t) {
  using Self = GamePlayController;
  t.Field("heroTemplate", &Self::heroTemplate)
      .Field("effectParMonsterDieTemplate", &Self::effectParMonsterDieTemplate)
      .Field("effectParMonsterGetHitTemplate", &Self::effectParMonsterGetHitTemplate)
      .Field("goldDiggerInstance", &Self::goldDiggerInstance)
      .Field("HeroDieShineColorCurve", &Self::HeroDieShineColorCurve)
      .Field("heroWakeUpGod", &Self::heroWakeUpGod)
      .Field("heroWakeUpGodMesh", &Self::heroWakeUpGodMesh)
      .Field("poolFolder", &Self::poolFolder)
      .Field("warnPar", &Self::warnPar)
      .Field("titleHintText", &Self::titleHintText)
      .Field("whiteHintText", &Self::whiteHintText)
      .Field("redWarningText", &Self::redWarningText)
      .Field("yellowBonusText", &Self::yellowBonusText)
      .Field("SkillBtnReadyColor", &Self::SkillBtnReadyColor)
      .Field("SkillBtnNormalColor", &Self::SkillBtnNormalColor);
}

void GamePlayController::Init() {
  tmpFolder = SceneObject::Create("TempFolder", &Object());
  stageObjectFolder = SceneObject::Create("StageObjectFolder", &Object());
  StageObjectMovement::SetFallSpeed(GlobalGameSetting::Instance().fallingSpeed);
  // Each effect is instantiated once and replayed from then on, so its template must carry a
  // ParticleSystem.
  effectParMonsterDie = &Instantiate(*effectParMonsterDieTemplate, &Object())->RequireComponent<ParticleSystem>();
  effectParMonsterGetHit = &Instantiate(*effectParMonsterGetHitTemplate, &Object())->RequireComponent<ParticleSystem>();
}

IEffectableObject* GamePlayController::HeroEffectableObject() const { return hero.Get(); }

std::shared_ptr<StageObjectTypeData> GamePlayController::GetStageObjectTypeData() {
  return AssetManager::GetAsset<StageObjectTypeData>(AssetManager::Address::StageObjectTypeData);
}

// Records the pool under its kind, which is how PoolOf finds it at the next spawn. Calling this
// ahead of the first spawn makes PoolOf skip its own template lookup.
ObjectPool* GamePlayController::CreatObjectPool(StageObjectEnum type, SceneObject& objectTemplate) {
  ObjectPool* pool = SceneObject::Create(EnumName(type), poolFolder.Get())->AddComponent<ObjectPool>();
  pool->Init(objectTemplate, kInitialPoolSize);
  PoolQuery[type] = pool;
  return pool;
}

// The template is checked before a pool is made, so a kind without one throws and leaves PoolQuery
// as it was.
ObjectPool& GamePlayController::PoolOf(StageObjectEnum type) {
  if (const auto found = PoolQuery.find(type); found != PoolQuery.end()) return *found->second;
  const Ref<SceneObject> objectTemplate = GetStageObjectTypeData()->GetData(type).objectTemplate;
  if (!objectTemplate) Throw("The stage object {} has no template", type);
  return *CreatObjectPool(type, *objectTemplate);
}

StageObject* GamePlayController::SpawnStageObject(StageObjectEnum stageObjectType, Vec3 spawnPos) {
  ObjectPool& pool = PoolOf(stageObjectType);
  StageObject* object = pool.ReUse<StageObject>(spawnPos);
  object->Object().SetParent(stageObjectFolder.Get());
  // Stays true until the owned effects are on, so code reached from the calls in between can tell
  // a spawn from a later change.
  object->isSpawning = true;
  object->SetAlive(true);
  const std::shared_ptr<NodeStage>& stage = ChapterManager::Instance().currentChapter->currentStage;
  // The level is set ahead of Init, so Init can build on it. A chapter must be current here, but
  // its stage may be missing, which gives level 0.
  object->SetLevel(stage ? stage->stageMonsterLevel : 0);
  object->Init();
  object->AddOwnedEffects();
  object->isSpawning = false;
  object->SetMotherPool(&pool);
  return object;
}

// The weights arrive after the whole spawn, so nothing run by Init or AddOwnedEffects can rely on
// them.
StageObject* GamePlayController::SpawnStageObject(StageObjectEnum monsterType, Vec3 spawnPos, int unitCoinWeight,
                                                  int unitSkillPowerWeight) {
  StageObject* object = SpawnStageObject(monsterType, spawnPos);
  object->coinWeight = unitCoinWeight;
  object->skillPowerWeight = unitSkillPowerWeight;
  return object;
}

// Only whole steps count: a sum of 1.7 becomes 1 and doubles the coins, while 0.9 becomes 0 and
// adds nothing.
int GamePlayController::EffectGainCoinRatio() const { return TruncateToInt(EffectSumOf(hero, EffectType::Rich_Ratio)); }

// Keeps its fraction, unlike the coin bonus: a sum of 0.25 gives a ratio of 1.25.
float GamePlayController::EffectGainSkillPowerRatio() const {
  return EffectSumOf(hero, EffectType::SkillPowerGainRatio);
}

void GamePlayController::EruptParOnMonsterHit(const StageObject& target) {
  EruptInColorsOf(target, *effectParMonsterGetHit);
}

void GamePlayController::EruptParOnMonsterDied(const StageObject& target) {
  EruptInColorsOf(target, *effectParMonsterDie);
}

Vec2 GamePlayController::GameSize() { return GlobalGameSetting::Instance().GameSize; }

float GamePlayController::MonsterSpawnY() { return GlobalGameSetting::Instance().monsterSpawnY; }

float GamePlayController::GetConstrainedX_Clamp(float rawX) { return Clamp(rawX, -GameSize().x, GameSize().x); }

// Mirrors the overshoot at the side it crossed. With a half width of 5, a raw 6 is clamped to 5
// and returns 5 - 1 = 4; a point already inside comes back unchanged. It mirrors once, so the
// result is inside only while the overshoot is at most the full width, 10 here.
float GamePlayController::GetConstrainedX_Bounce(float rawX) {
  const float clamped = GetConstrainedX_Clamp(rawX);
  return clamped - (rawX - clamped);
}

// Both sums rise together but are emptied apart: BankCoin zeroes the total, GiveCoin the one on
// show. Fractions are kept until BankCoin rounds.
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
  // Power beyond 1 is lost: 0.9 plus 0.25 leaves 1. At the limit the value no longer changes, and
  // the button is not redrawn.
  const float power = Clamp01(skillPowerInGameplay + value);
  if (power == skillPowerInGameplay) return;
  skillPowerInGameplay = power;
  SetSkillBtnView(power);
}

void GamePlayController::EmitLineWarn(Vec3 pos, float width, float angle, float duration) {
  warnPar->duration = duration;
  warnPar->startWidth = width;
  // Reverses the sense of turning: a shot to the left, at 90, becomes 270.
  warnPar->startRotation = 360.f - angle;
  warnPar->PlayAt(pos);
}

void GamePlayController::SetGlobalEnemySaturation(float satuation, float time) {
  // Writes the field and the shader value together at each step, so a later call starts from the
  // saturation reached so far.
  const auto set = [this](float value) {
    globalEnemySaturation = value;
    ShaderPropertyIDManager::SetGlobalFloat(ShaderProperty::_GlobalEnemySaturation, value);
  };
  TweenValue(this, globalEnemySaturation, satuation, time, set);
}

}  // namespace lf
