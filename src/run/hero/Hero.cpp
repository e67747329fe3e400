/*
 * Sets the hero up for a run and keeps it going while it lives. Init revives it and has
 * SetCharacterDataByID swap in the character's view, from which the animator, body renderer and
 * trail are fetched; the looks code writes to these, so a character must be set before it is used.
 * Input runs as a routine that Init registers, while OnGamePlayUpdate handles recovery, tilt and
 * the health bar.
 */
#include "run/hero/Hero.h"

#include "effects/EffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/scene/Scenes.h"
#include "persistence/GameDataManager.h"
#include "progression/characters/CharacterManager.h"
#include "run/GamePlayController.h"
#include "run/hero/HeroView.h"
#include "run/hero/SpreadAttacks.h"
#include "run/visuals/FlyingObjectTrailLine.h"
#include "run/visuals/SpriteHPBar.h"
#include "screens/run_and_progress/hud/UI_StageProgressViewBar.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<Hero> registered;

constexpr float kSprintStartY = 5.f;

}  // namespace

// Ties names to the members that a template sets, and makes Sprint reachable by name. A new
// template field has to be added here as well as in the class.
void Hero::Describe(Type<Hero>& t) {
  t.Field("coll", &Hero::coll)
      .Field("spriteHPBar", &Hero::spriteHPBar)
      .Field("viewTransform", &Hero::viewTransform)
      .Field("effectViewRoot", &Hero::effectViewRoot)
      .Field("magnetCenterTransform", &Hero::magnetCenterTransform)
      .Field("areaAttackManager", &Hero::areaAttackManager)
      .Field("waveAttackManager", &Hero::waveAttackManager)
      .Field("skillSprintTemplate", &Hero::skillSprintTemplate)
      .Field("backJumpPar", &Hero::backJumpPar)
      .Field("getCoinPar", &Hero::getCoinPar)
      .Field("getHitPar", &Hero::getHitPar)
      .Field("missPar", &Hero::missPar)
      .Field("diedPar", &Hero::diedPar)
      .Field("E_sideStrikePar", &Hero::E_sideStrikePar)
      .Field("firstStrikePar", &Hero::firstStrikePar)
      .Field("weakStrikePar", &Hero::weakStrikePar)
      .Field("sensitiveSlow", &Hero::sensitiveSlow)
      .Field("sensitiveMedium", &Hero::sensitiveMedium)
      .Field("sensitiveFast", &Hero::sensitiveFast)
      .Field("autoAcc", &Hero::autoAcc)
      .Field("autoDcc", &Hero::autoDcc)
      .Field("autoThreshold", &Hero::autoThreshold)
      .Field("angleV", &Hero::angleV)
      .Field("sprintDownSpeed", &Hero::sprintDownSpeed)
      .Field("defaultCoinMagnetRange", &Hero::defaultCoinMagnetRange)
      .Field("E_fireHitDelay", &Hero::E_fireHitDelay)
      .Field("isRotateTowardEnemyWhileAttacking", &Hero::isRotateTowardEnemyWhileAttacking)
      .Field("getHitScale", &Hero::getHitScale)
      .Field("getHitDuration", &Hero::getHitDuration)
      .Field("getHitShakeMagnetude", &Hero::getHitShakeMagnetude)
      .Field("shineColor_heal", &Hero::shineColor_heal)
      .Field("shineTime_heal", &Hero::shineTime_heal)
      .Field("flashDuration", &Hero::flashDuration)
      .Field("getHitShineHigh", &Hero::getHitShineHigh)
      .Field("getHitShineLow", &Hero::getHitShineLow)
      .Field("blockColor", &Hero::blockColor)
      .Field("blockShineTime", &Hero::blockShineTime)
      .Field("coinShineColor", &Hero::coinShineColor)
      .Field("coinShineTime", &Hero::coinShineTime)
      .Method("Sprint", &Hero::Sprint);
}

void Hero::Init(const std::string& characterId) {
  isAlive = true;
  GetTransform().SetLocalScale(1.f);
  // Moved out of the hero's own hierarchy, so that the particles no longer travel with it.
  backJumpPar->Object().SetParent(GamePlayController::Instance().tmpFolder.Get());
  // Has to come before the material call below, which writes to the body renderer found in the new
  // view.
  SetCharacterDataByID(characterId);
  SetMaterialBlackColor(Color::Black());
  RegistTask(InputTask());
  // The stored HP is not set by Init: the bar starts from whatever hpCurrent holds at this point.
  spriteHPBar->Init(GetHp(), hpCurrent);
  spriteHPBar->SetIsShow(false);
  // The setting is read once here, so a change to it counts from the next Init.
  yControl = GameDataManager::YControl() == 1;
}

void Hero::SetCharacterDataByID(const std::string& characterId) {
  characterData = CharacterManager::Instance().GetCharacterDataByID(characterId);
  if (!characterData) Throw("There is no character {}", characterId);
  coll->size = characterData->attackColliderSize;
  coll->offset = characterData->attackColliderOffset;

  // A second call replaces the character. What is fetched below belongs to the view, so all of it
  // must be fetched again after the old view is destroyed, or the looks code would go on writing
  // to the old parts.
  for (SceneObject* oldView : viewTransform->Children()) Destroy(oldView);
  SceneObject* view = Instantiate(*characterData->viewTemplate, viewTransform.Get());
  heroView = &view->RequireComponent<HeroView>();
  heroView->SetTrailType(HeroView::TrailType::Game);
  viewAnimator = view->GetComponentInChildren<Animator>();
  bodyMeshRenderer = view->GetComponentInChildren<SortingGroup>();
  trailScript = heroView->gameTrail;
  trailRenderer = trailScript->GetComponent<LineRenderer>();
  SwitchGhostTrail(false);
}

void Hero::OnGamePlayUpdate(float deltaTime) {
  if (!isAlive) return;
  // Recovery runs before the bar is written, so the bar shows this step's HP. The maximum is
  // written every step too, because GetHp works it out from the effects and can change at any
  // time.
  Recover(deltaTime);
  RotateByDelta(deltaTime);
  spriteHPBar->SetMaxHP(GetHp());
  spriteHPBar->SetCurrentHP(hpCurrent);
}

// Starts at the hero's x but at a fixed height, and goes straight down. It is placed in the
// temporary folder, so later steering does not drag it along. The member keeps only the latest
// sprint.
void Hero::Sprint(int skillAtk) {
  const Vec3 start(GetTransform().Position().x, kSprintStartY, 0.f);
  skillSprint = Instantiate(*skillSprintTemplate, start, Quat(), GamePlayController::Instance().tmpFolder.Get());
  skillSprint->skillAtk = skillAtk;
  skillSprint->velocity = Vec3(0.f, -sprintDownSpeed, 0.f);
}

void Hero::DestoryEffectableObject() { EffectManager::Instance().CleanEffectableObject(*this); }

// State icons belong in the stage progress bar of the HUD, and the result is null while that view
// does not exist, so callers must check. Any other key, even an unknown one, gives the hero's own
// effect root.
SceneObject* Hero::GetEffectViewParent(const std::string& parentKey) {
  if (parentKey != "StateIcon") return effectViewRoot.Get();
  const auto* bar = ViewController::Instance().GetInjectionInstance<UI_StageProgressViewBar>();
  return bar ? bar->effectIconContainer.Get() : nullptr;
}

}  // namespace lf
