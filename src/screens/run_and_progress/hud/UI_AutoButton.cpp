/*
 * Toggles the hero's auto mode from a button and redraws the button to match. The state lives in
 * the hero, not here: a click goes through SwitchAuto, which changes the hero, and RefreshView
 * then reads it back through IsAuto.
 */
#include "screens/run_and_progress/hud/UI_AutoButton.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"

namespace lf {
namespace {

const RegisterTypes<UI_AutoButton> registered;

constexpr char kLastTutorialChapter[] = "CH00_03";

}  // namespace

void UI_AutoButton::Describe(Type<UI_AutoButton>& t) {
  t.Field("button", &UI_AutoButton::button)
      .Field("activeVertex1", &UI_AutoButton::activeVertex1)
      .Field("activeVertex2", &UI_AutoButton::activeVertex2)
      .Field("normalVertex1", &UI_AutoButton::normalVertex1)
      .Field("normalVertex2", &UI_AutoButton::normalVertex2)
      .Field("bgGadient", &UI_AutoButton::bgGadient)
      .Field("bgImage", &UI_AutoButton::bgImage)
      .Field("glow", &UI_AutoButton::glow)
      .Field("autoView", &UI_AutoButton::autoView)
      .Field("tweenAnimation", &UI_AutoButton::tweenAnimation)
      .Field("shineMaterial", &UI_AutoButton::shineMaterial);
}

bool UI_AutoButton::IsAvailable() {
  const ChapterManager& chapters = ChapterManager::Instance();
  return chapters.currentChapter && chapters.currentChapter->isAutoFightAvailable &&
         chapters.IsChapterPassed(kLastTutorialChapter);
}

// A hero whose flag is set still counts as not auto where the mode is unavailable, so the button
// never glows there.
bool UI_AutoButton::IsAuto() {
  const Ref<Hero>& hero = GamePlayController::Instance().hero;
  return hero && hero->isAuto && IsAvailable();
}

void UI_AutoButton::SwitchAuto() {
  GamePlayController& run = GamePlayController::Instance();
  if (!run.hero || !IsAvailable()) return;
  run.hero->SetAuto(!run.hero->isAuto);
  // Counts only switches that took effect, as the refused ones have returned above.
  ++run.autoBtnSwitchTimes;
  RefreshView();
}

void UI_AutoButton::RefreshView() {
  const bool isOn = IsAuto();
  autoView->SetActive(IsAvailable());
  glow->SetActive(isOn);
  bgGadient->SetColors(isOn ? activeVertex1 : normalVertex1, isOn ? activeVertex2 : normalVertex2);
  // The default Material takes the shine off again.
  bgImage->material = isOn ? shineMaterial : Material();
  // Speed 0 freezes the animation where it is.
  tweenAnimation->speed = isOn ? 1.f : 0.f;
}

void UI_AutoButton::OnEnabled() {
  button->onClick.Add(this, [this] { SwitchAuto(); });
  RefreshView();
}

// Pairs with OnEnabled, which adds a listener each time. Two listeners would switch auto on and
// straight off again in one click. This clears the button's other listeners as well.
void UI_AutoButton::OnDisabled() {
  if (button) button->onClick.RemoveAllListeners();
}

}  // namespace lf
