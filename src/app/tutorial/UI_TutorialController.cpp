/*
 * Leads the player through steps linked by nextStepId. TriggerTutorialStep either begins a step
 * directly or starts a routine that stages a scene around it; Begin closes what is open and wires
 * the step's button to OnNext, which records progress, presses the real control and goes on to the
 * next step. Swiping between tabs is off during a chain and comes back when it ends with no step
 * open. The routines hold back monsters, the run or the particles, and have to release them before
 * they end.
 */
#include "app/tutorial/UI_TutorialController.h"

#include <algorithm>

#include "app/ApplicationController.h"
#include "app/tutorial/TutorialTargets.h"
#include "app/tutorial/UI_TutorialStepController.h"
#include "economy/passes/SevenDayPrizeSystem_v2.h"
#include "engine/app/Input.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/input/UiInput.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/items/GoldDigger.h"
#include "screens/run_and_progress/characters/UI_CharacterLevelUpBar.h"
#include "screens/run_and_progress/stones/UI_GoddnessStone.h"
#include "screens/run_and_progress/stones/UI_StoneInfo.h"
#include "screens/store_and_rewards/navigation/UI_NavItemSlide.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/StagePatternMonster.h"
#include "view/PageShortcuts.h"

namespace lf {
namespace {

const RegisterTypes<UI_TutorialController> registered;

// How far the goddess page scrolls to bring the first stones of its list into view.
constexpr float kStoneListOffset = 320.f;
constexpr float kScrollSeconds = 0.3f;
// Explains the swoop where the first one comes down.
constexpr const char* kSwoopStep = "T104S01";
constexpr float kColumnGlowSeconds = 0.3f;

bool IsOnGoddessPage() { return IsCurrentPage(ViewPages::Goddess); }

Tween ScrollGoddessPage(float offsetFromTop) {
  const UI_GoddnessStone& goddess = InjectedScreen<UI_GoddnessStone>();
  ScrollView& scroll = *goddess.scrollRectMain;
  // The part of the content that does not fit. With 800 of it, an offset of 320 scrolls to 1 - 0.4
  // = 0.6, and an offset of 0 to 1, the top; with 200, the result is clamped to 0, the bottom.
  const float overhang = scroll.content->Size().y - goddess.GetRect().Size().y;
  // Leftover momentum would pull against the tween.
  scroll.StopMovement();
  // A tall screen shows the list without scrolling that far.
  return TweenScrollY(scroll, overhang > 0.f ? Clamp01(1.f - offsetFromTop / overhang) : 1.f, kScrollSeconds);
}

// Asked after the press has gone through, so it tells whether yet another level can follow.
// T103S05 relies on the stone info page being there.
bool HasMoreToLevel(const std::string& stepId) {
  if (stepId == "T103S05") return TutorialTargets::StoneInfo()->IsTutorialCanLevelUp();
  return stepId == "T401S02" && UI_CharacterLevelUpBar::CanLevelUp();
}

}  // namespace

void UI_TutorialController::Describe(Type<UI_TutorialController>& t) {
  t.Field("transitionParticle", &UI_TutorialController::transitionParticle)
      .Field("stepControllers", &UI_TutorialController::stepControllers);
}

UI_TutorialStepController& UI_TutorialController::Item(const std::string& stepId) const {
  const auto hasId = [&](const Ref<Step>& step) { return step->id() == stepId; };
  // Counts all matches, so that the message tells a missing step (0) from a duplicated one (2 or
  // more).
  const auto count = std::ranges::count_if(stepControllers, hasId);
  if (count != 1) Throw("{} tutorial steps are named \"{}\"", count, stepId);
  return **std::ranges::find_if(stepControllers, hasId);
}

void UI_TutorialController::TriggerTutorialStep(Step& step) {
  const std::string& id = step.id();
  if (id == "T101S01") {
    StartRoutine(FirstRun(&step));
  } else if (id == "T501S01") {
    StartRoutine(IntroduceCoinElf(&step));
  } else if (id == kSwoopStep) {
    StartRoutine(TeachSwoop(&step));
  } else if (id == "T103S02" || id == "T203S02") {
    StartRoutine(ShowStoneList(&step));
  } else if (id == "T103S04") {
    StartRoutine(ShowStoneSlots(&step));
  } else {
    Begin(step);
  }
}

void UI_TutorialController::Begin(Step& step) {
  for (const Ref<Step>& other : stepControllers) {
    // Includes the step itself if it is still active, so that it starts afresh.
    if (other->Object().IsActive()) other->Close();
  }
  UI_NavItemSlide::Instance().isNavItemSlideActive = false;
  // A step can begin more than once; with the old listener left in place, one press would run
  // OnNext twice.
  step.btnNext->onClick.RemoveAllListeners();
  step.btnNext->onClick.Add(this, [this, pressed = Ref(&step)] { OnNext(*pressed); });
  // Must precede step.Begin, which activates the step, so that the spotlight does not follow an
  // outdated finder.
  step.spotlight->findTarget = TutorialTargets::Of(step.id());
  step.Begin();
}

void UI_TutorialController::OnNext(Step& step) {
  TutorialManager& tutorials = TutorialManager::Instance();
  // Flag and finish are recorded before the real control is pressed. That press may change the
  // page and trigger another tutorial, whose conditions read these flags and which takes over as
  // the current one.
  if (step.completeFlag != TutorialFlag::None) tutorials.SetTutorialFlag(step.completeFlag);
  tutorials.CheckTutorialFinish(step.id());
  if (!OnClickStepNext(step)) return;
  if (step.nextStepId.empty()) return AllowSwipingUnlessGuiding();
  TriggerTutorialStep(Item(step.nextStepId));
}

bool UI_TutorialController::OnClickStepNext(Step& step) {
  const std::string& id = step.id();
  // A finder may still give null here; ClickBtn then presses nothing and the step goes on.
  if (const TutorialTargets::Finder findTarget = TutorialTargets::Of(id)) ClickBtn(findTarget());
  if (HasMoreToLevel(id)) {
    // Open instead of Begin: the fade and the bubble replay, but the button stays pressable
    // without the opening delay.
    step.Open();
    return false;
  }
  step.Close();
  if (id == "T203S03") {
    // Raises the Welcome moment without a page change. This may begin another step, which is why
    // swiping is decided by IsGuiding afterwards.
    TutorialManager::Instance().TriggerTutorialByTriggerTime(TutorialManager::TriggerTime::UI_Welcome);
  } else if (id == "T401S03") {
    Log::Warning("T401S03");
    SevenDayPrizeSystem_v2::Instance().StartSystem();
  }
  return true;
}

bool UI_TutorialController::IsGuiding() const {
  return std::ranges::any_of(stepControllers, [](const Ref<Step>& step) { return step->Object().IsActive(); });
}

// The last press of one chain may have begun another.
void UI_TutorialController::AllowSwipingUnlessGuiding() const {
  UI_NavItemSlide::Instance().isNavItemSlideActive = !IsGuiding();
}

void UI_TutorialController::ClickBtn(Button* button) {
  if (button) UiInput::SimulateClick(button->Object());
}

Routine UI_TutorialController::FirstRun(Ref<Step> step) {
  if (TutorialManager::IsChpaterPassed(TutorialFlag::Chapter00_01Complete)) co_return;
  AnalyticsManager::Instance().LogTutorialStart();
  Begin(*step);
  transitionParticle->Play();
  ChapterManager& chapters = ChapterManager::Instance();
  // The first run uses the first main chapter, whichever was selected.
  chapters.SetChapter(chapters.GetMainChapterGroup().front());
  ApplicationController::Instance().StartGame();

  StagePatternMonster::SetIsWaiting(true);
  // Any press ends the wait, even one that misses the step's button, so the step is closed below
  // as well.
  co_await Until(Input::WasPointerPressed);
  StagePatternMonster::SetIsWaiting(false);
  step->Close();
}

Routine UI_TutorialController::IntroduceCoinElf(Ref<Step> step) {
  // Triggered while the run is starting, so the hero is looked up a frame later.
  co_await NextFrame();
  const Ref<GamePlayController> run = &GamePlayController::Instance();
  const Ref<Hero> hero = run->hero;
  // Giving up destroys the hero, so this stays false when another run has begun since.
  const auto isRunGoing = [run, hero] { return hero && run->isGaming; };

  // Monsters wait from here to the last line. The checks below skip their blocks instead of
  // returning, so that a run that ends midway still reaches the release.
  StagePatternMonster::SetIsWaiting(true);
  const Vec3 position = hero->GetTransform().Position();
  // Only x changes: the hero goes to the middle and keeps its height and depth.
  hero->GetTransform().SetPosition({0.f, position.y, position.z});
  hero->SetAniMoving(true);
  co_await Seconds(2.5f);
  if (isRunGoing()) {
    run->goldDiggerInstance->SetIsEnable(true);
    run->goldDiggerInstance->OnEnterAnimation();
    co_await Seconds(2.f);
    co_await While([run] { return run->isPause; });
  }
  // Asked again, because the run may have ended during the animation or the pause.
  if (isRunGoing()) {
    Begin(*step);
    co_await While([step, isRunGoing] { return step->Object().IsActive() && isRunGoing(); });
    // The wait also ends when the hero is destroyed, hence the separate check.
    if (hero) hero->SetAniMoving(false);
    step->Close();
    AllowSwipingUnlessGuiding();
    co_await Seconds(0.8f);
  }
  StagePatternMonster::SetIsWaiting(false);
}

// The world stands still while the bubble explains the red column, and the dive lands only once it is read.
Routine UI_TutorialController::TeachSwoop(Ref<Step> step) {
  const Ref<GamePlayController> run = &GamePlayController::Instance();
  const Ref<Hero> hero = run->hero;
  const auto isRunGoing = [run, hero] { return hero && run->isGaming; };
  run->OnEnterPause();
  Begin(*step);
  // The column is drawn by particles: they are held once it glows fully, so that it stays while the bubble speaks of
  // it. The bubble's button takes no press before then.
  const Ref<ParticleSystem> column = run->warnPar;
  // Kept so that the column gets its own speed back, even when the run has ended meanwhile.
  const float columnSpeed = column ? column->simulationSpeed : 1.f;
  co_await Seconds(kColumnGlowSeconds);
  if (column) column->simulationSpeed = 0.f;
  // The pause menu's way back and a skill's show end a pause of their own; the dive still waits for the bubble.
  co_await While([step, run, isRunGoing] {
    const bool isHeld = step->Object().IsActive() && isRunGoing();
    if (isHeld) run->OnEnterPause();
    return isHeld;
  });
  // Still active only if the run ended under it; a press has closed it already.
  if (step->Object().IsActive()) step->Close();
  AllowSwipingUnlessGuiding();
  if (column) column->simulationSpeed = columnSpeed;
  if (isRunGoing()) run->OnEndPause();
}

Routine UI_TutorialController::ShowStoneList(Ref<Step> step) {
  Begin(*step);
  // The step begins at once, while its control is still out of reach; the list can scroll only
  // after the page has arrived.
  co_await Until(IsOnGoddessPage);
  co_await Seconds(0.5f);
  co_await ScrollGoddessPage(kStoneListOffset);
}

Routine UI_TutorialController::ShowStoneSlots(Ref<Step> step) {
  Begin(*step);
  co_await Until(IsOnGoddessPage);
  // Back to the top, since ShowStoneList may have left the page scrolled down.
  co_await ScrollGoddessPage(0.f);
}

}  // namespace lf
