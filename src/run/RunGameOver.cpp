// How play ends: the win, the hero's fall, the offer to continue, and the way back into the run.
#include "app/audio/AudioController.h"
#include "effects/EffectManager.h"
#include "engine/animation/Figure.h"
#include "engine/render/WorldRenderer.h"
#include "engine/tween/Tweens.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "run/camera/CameraController.h"
#include "run/camera/ShaderPropertyIDManager.h"
#include "run/hero/Hero.h"
#include "run/hero/HeroView.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/StageObject.h"
#include "run/visuals/ParticleManager.h"
#include "screens/run_and_progress/hud/UI_ContinueDialog.h"
#include "services/ads/AdFactory.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/NodeStage.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"

namespace lf {
namespace {

namespace Report = AnalysicDefine::Event;
namespace Parameter = AnalysicDefine::EventParameters;

constexpr Vec3 kCentre{0.f};
// Where nothing can touch the hero while its figure is on show.
constexpr Vec3 kOffField{9999.f, 0.f, 0.f};
// The music parameter while the offer is up; OnContinue puts it back to 0.
constexpr float kContinueMusic = 2.f;
// Used for the shield and for the flashing, so both are given the same length.
constexpr float kContinueShieldSeconds = 3.f;

// Needs a current chapter, as it dereferences the pointer without a test.
ChapterDataBase& CurrentChapter() { return *ChapterManager::Instance().currentChapter; }

// Adds the chapter and the stage that the run has reached.
void LogStageEvent(const std::string& name, AnalyticsParameters parameters = {}) {
  const ChapterDataBase& chapter = CurrentChapter();
  parameters.Set(Parameter::ChapterId, chapter.GetID());
  // Between stages the event goes out with an empty stage id.
  parameters.Set(Parameter::StageId, chapter.currentStage ? chapter.currentStage->id : "");
  AnalyticsManager::Instance().LogCustomEvent(name, parameters);
}

// The change is started and not awaited, so the animations that call this carry on at once.
void ShowPage(const std::string& name) {
  ViewController::FullPageChanger().SetPage(name).SetWaitPreviousPageFinish(true).Show();
}

Tween TweenBody(Hero& hero, ShaderProperty property, Color to, float seconds) {
  return ShaderPropertyIDManager::DoColor(hero.BodyMeshRenderer(), property, to, seconds);
}

// Everything of the hero but its figure.
void ShowTrappings(Hero& hero, bool isShown) {
  hero.SetHPBarAvailable(isShown);
  hero.SwitchTrailObject(isShown);
  hero.heroView->SwitchHideOnSpecialStageObjsActive(isShown);
}

}  // namespace

// Counts once per fall: later calls find isFailed set, and calls after EndPlay find isGaming
// cleared. GameOver goes to the unpaused executor because it pauses the run itself; in the other
// one it would freeze at its first wait.
void GamePlayController::OnFailed() {
  if (isFailed || !isGaming) return;
  isFailed = true;
  gameOverTask = AddToUnpauseUpdateExecuter(GameOver());
}

Routine GamePlayController::GameOver() {
  // A clear flag here means the run was won, so play ends without any show.
  if (!isFailed) {
    EndPlay(false);
    co_return;
  }

  // Closing the pause menu would set the world going in the middle of the show.
  const bool wasPauseLocked = std::exchange(isLockPauseButton, true);
  // Comes before OnEnterPause, so whatever a closing pause menu does to isPause is overwritten.
  ViewController::Instance().TryLeaveAllOverlayPage();
  OnEnterPause();
  co_await HeroDiedAnimation();
  if (hasContinue || !CurrentChapter().isContinueAvailable) {
    EndGameDueToPlayerDied();
    LogStageEvent(Report::GameOverWithoutContinue);
  } else {
    co_await OfferContinue();
    // The answer is in by now: OnContinue clears isFailed, while a refusal leaves it set.
    if (!isFailed) {
      co_await HeroResurrectionAnimation();
      // Puts back the lock as it was before the fall, which may have been on already. After a
      // refusal the button stays locked.
      LockPauseButton(wasPauseLocked);
    }
  }
  OnEndPause();
}

Routine GamePlayController::OfferContinue() {
  AudioController::Instance().SetMusicParmeter(kContinueMusic);
  // Raised before the dialog opens, because AnswerContinue ignores an answer while it is down.
  // Clearing it there also ends the wait below.
  isContinueing = true;
  // Asking starts the video loading, should it not be there yet.
  AdFactory::Instance().IsRewardViedoAvaliabale();
  UI_ContinueDialog::Show({hero, [this](bool isAccepted) { AnswerContinue(isAccepted); }});
  co_await While([this] { return isContinueing; });
}

void GamePlayController::AnswerContinue(bool isAccepted) {
  // Lets the first answer through and drops any repeat, so a run cannot be both continued and
  // ended.
  if (!std::exchange(isContinueing, false)) return;
  if (isAccepted) {
    OnContinue();
  } else {
    EndGameDueToPlayerDied();
  }
  LogStageEvent(Report::GameOver, {{Parameter::Continue, isAccepted}});
}

void GamePlayController::OnContinue() {
  // Stays set after the rescue, so the next fall in this run goes straight to
  // EndGameDueToPlayerDied.
  hasContinue = true;
  isFailed = isPlayerDied = false;
  // The node's clock starts over, since a run can also fail by running out of time.
  gamePlayFightingTime = 0.f;
  // GetHp is the maximum, so the hero returns with full health.
  hero->SetCurrentHp(hero->GetHp());
  const EffectInfo shield{.type = EffectType::Invincible, .level = 1, .activeMaintainTime = kContinueShieldSeconds};
  EffectManager::Instance().AddRequestedEffect(*hero, shield);
  hero->PlayInvinvibleFlashAnimation(kContinueShieldSeconds);
  for (StageObject* object : StageObject::GetAllStageObject()) object->BounceBack_Reset_Random(4.f, 6.f);
  AudioController::Instance().SetMusicParmeter(0.f);
}

// Takes each failed run that GameOver does not continue, so isPlayerDied also ends up true when
// time ran out.
void GamePlayController::EndGameDueToPlayerDied() {
  hero->isAlive = false;
  EndPlay(true);
}

void GamePlayController::EndPlay(bool playerDied) {
  // With isGaming down, a late OnFailed does nothing. Clearing the dialog flag lets RedeemeChest
  // make an offer again after this run.
  isGaming = redeemeChestDialogShowed = false;
  isPlayerDied = playerDied;
  LogGamePlayEvent(playerDied);
  // The chapter played is counted with the run's result (TakeResult), in the same write.
}

void GamePlayController::LogGamePlayEvent(bool playerDied) const {
  LogStageEvent(Report::AutoFight, {{Parameter::Times, autoBtnSwitchTimes}});
  LogStageEvent(Report::GameCoin, {{Parameter::TotalIngameCoin, totalCoinTimes}});
  // The flag is turned round, so a win is reported as true.
  AnalyticsManager::Instance().LogProgress(CurrentChapter().GetID(), !playerDied);
}

void GamePlayController::UpdateChapterPlayTimeAchievement() {
  AchievementSystem::Instance().UpdateAchievement(ChapterManager::Instance().currentAchievementType, 1,
                                                  AchievementProgressUpdateType::Addtive);
}

Routine GamePlayController::HeroDiedAnimation() {
  CameraController& camera = CameraController::Instance();
  Transform& view = hero->viewTransform->GetTransform();
  // Stays set through the offer to continue, until HeroResurrectionAnimation ends.
  isHeroDiedOrResurrectionAnimation = true;
  ShowPage(ViewPages::PlayVacuum);
  // Stops the world until HeroResurrectionAnimation sets the scale back to 1.
  StageObjectMovement::SetWorldSpeedScale(0.f);
  ParticleManager::Instance().PlayOneShot(ParticleType::BossDieBG, kCentre);
  // Runs beside the steps below and is not awaited. Their waits add up to 1 + 0.75 + 1.5 = 3.25
  // seconds, so this move of 3.5 can outlast the routine; StopAndResetCamera cuts it off if the
  // hero is revived soon.
  TweenMove(camera.GetTransform(), camera.GetTransform().Position() + Vec3(0.f, 0.f, 1.f), 3.5f)
      .SetEase(Ease::InOutSine);
  camera.ShakeCamera(CameraController::ShakeStrengh::Hard);

  // The figure glides to the centre...
  ShowTrappings(*hero, false);
  hero->SwitchGhostTrail(true);
  hero->SetAnimatorSpeed(0.f);
  hero->OnHitReaction(0.f);
  // Both positions are read before the hero goes off the field, because the view moves along with
  // it. They are also the places to which HeroResurrectionAnimation returns the two.
  tmpOriginHeroViewPositionOnDie = view.Position();
  tmpOriginHeroPositionOnDie = hero->GetTransform().Position();
  hero->GetTransform().SetPosition(kOffField);
  // Starts explicitly from the saved position, since the view has just been carried off the field
  // with the hero.
  TweenMove(view, kCentre, 1.f).From(tmpOriginHeroViewPositionOnDie).SetEase(Ease::InOutQuart).SetUnscaled();
  co_await Seconds(1.f);

  // ...whitens...
  hero->SwitchGhostTrail(false);
  ParticleManager::Instance().PlayHeroDieWindParticle();
  TweenScale(view, 1.07f, 0.75f).SetEase(HeroDieShineColorCurve);
  co_await TweenBody(*hero, ShaderProperty::_Black, Color::White(), 0.75f)
      .From(Color::Black())
      .SetEase(HeroDieShineColorCurve);

  // ...and blows away.
  camera.ShakeCamera(CameraController::ShakeStrengh::Hard);
  TweenBody(*hero, ShaderProperty::_Color, colorHide, 0.75f).From(Color::White());
  // Covers the fade of 0.75 seconds and leaves as much again with the hero gone before the offer
  // or the end.
  co_await Seconds(1.5f);
  view.SetLocalScale(1.f);
}

Routine GamePlayController::HeroResurrectionAnimation() {
  Transform& view = hero->viewTransform->GetTransform();
  ShowPage(ViewPages::PlayVacuum);
  CameraController::Instance().StopAndResetCamera();
  hero->SetAnimatorSpeed(1.f);
  // The figure starts invisible and fully white. The later tween to black names no start of its
  // own, so it relies on the white set here.
  hero->SetMaterialTintColor(colorHide);
  hero->SetMaterialBlackColor(Color::White());
  co_await NextFrame();

  // The keeper gathers the hero's light...
  view.SetPosition(kCentre);
  ParticleManager::Instance().PlayOneShot(ParticleType::HeroWakeUpBG, kCentre);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Action_Resurrect);
  heroWakeUpGod->Play("HeroWakeUp");
  heroWakeUpGodMesh->SetEnabled(true);
  co_await Seconds(0.85f);
  ParticleManager::Instance().PlayHeroWakeUpParticle();
  co_await Seconds(1.1f);

  // ...the figure takes shape...
  hero->SetMaterialTintColor(Color::White());
  // Not awaited: at 0.8 seconds it runs slightly longer than the colour change of 0.7 below, so
  // the flight back begins while the figure is still settling.
  TweenScale(view, 1.f, 0.8f).From(2.f).SetEase(Ease::OutCirc);
  co_await TweenBody(*hero, ShaderProperty::_Black, Color::Black(), 0.7f).SetEase(Ease::InQuart);

  // ...and flies back to where it fell.
  hero->SwitchGhostTrail(true);
  co_await TweenMove(view, tmpOriginHeroViewPositionOnDie, 0.5f).SetEase(Ease::OutQuart).SetUnscaled();
  // The view has flown back alone while the hero was still off the field. Zeroing its offset and
  // then moving the hero joins them where the hero fell; with no wait between the two steps, the
  // jump is not drawn.
  view.SetLocalPosition(Vec3(0.f));
  hero->GetTransform().SetPosition(tmpOriginHeroPositionOnDie);
  hero->SwitchGhostTrail(false);
  ShowTrappings(*hero, true);
  heroWakeUpGodMesh->SetEnabled(false);
  // The world moves again only once the hero is back in place with its health bar and trail.
  StageObjectMovement::SetWorldSpeedScale(1.f);
  ShowPage(ViewPages::Play);
  isHeroDiedOrResurrectionAnimation = false;
}

}  // namespace lf
