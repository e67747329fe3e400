/*
 * Each showing runs one routine that waits for play to begin, fades the hint in, waits for the
 * player to steer and fades it out. Hide ends that routine, both on leaving and before a new
 * showing, so that no two of them drive the same canvas group.
 */
#include "app/tutorial/UI_PlayControlMoveTutorial.h"

#include "engine/app/Input.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"

namespace lf {
namespace {

const RegisterTypes<UI_PlayControlMoveTutorial> registered;

constexpr float kFadeSeconds = 0.3f;

bool IsInTeachingChapter() {
  const auto& chapter = ChapterManager::Instance().currentChapter;
  return chapter && (chapter->GetID() == "CH00_01" || chapter->GetID() == "CH00_02");
}

Routine UntilSteered(Ref<Hero> hero) {
  Vec2 last = Input::PointerPosition();
  // Also ends when the hero is gone or steers itself, as nobody is left to teach then.
  while (hero && !hero->isAuto && !Input::WasPointerPressed()) {
    const Vec2 pointer = Input::PointerPosition();
    // The exchange runs whether or not the pointer is held, so movement made before holding does
    // not count as steering.
    if (std::exchange(last, pointer) != pointer && Input::IsPointerHeld()) co_return;
    co_await NextFrame();
  }
}

}  // namespace

void UI_PlayControlMoveTutorial::Describe(Type<UI_PlayControlMoveTutorial>& t) {
  t.Base<ViewElementLifeCycle>().Field("canvasGroup", &UI_PlayControlMoveTutorial::canvasGroup);
}

void UI_PlayControlMoveTutorial::OnStartShow() {
  Hide();
  if (IsInTeachingChapter()) routine = StartRoutine(DisplayView());
}

void UI_PlayControlMoveTutorial::Hide() {
  // The routine stops first, or it could start a new fade after the tweens are killed.
  std::exchange(routine, {}).Stop();
  KillTweens(canvasGroup);
  canvasGroup->alpha = 0.f;
}

Routine UI_PlayControlMoveTutorial::DisplayView() {
  co_await Until([] { return GamePlayController::Instance().isGaming; });
  co_await TweenAlpha(canvasGroup, 1.f, kFadeSeconds);
  co_await UntilSteered(GamePlayController::Instance().hero);
  co_await TweenAlpha(canvasGroup, 0.f, kFadeSeconds);
}

}  // namespace lf
