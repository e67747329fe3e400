/*
 * Watches the power-up station each frame and fades its group out when the hero is in it, then
 * back in after a short delay. Work is done only when that state flips.
 */
#include "screens/run_and_progress/hud/UI_StepAsideForBlessingCards.h"

#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "stage/stations/PowerUpController.h"

namespace lf {
namespace {

const RegisterTypes<UI_StepAsideForBlessingCards> registered;

// As the HP bar fades for the same cards.
constexpr float kFadeSeconds = 0.2f;
constexpr float kBackDelay = 0.3f;

}  // namespace

void UI_StepAsideForBlessingCards::Describe(Type<UI_StepAsideForBlessingCards>& t) {
  t.Field("group", &UI_StepAsideForBlessingCards::group);
}

void UI_StepAsideForBlessingCards::OnFrame() {
  // No station at all counts as no cards, so the group stays or comes back.
  const PowerUpController* station = PowerUpController::Existing();
  const bool isCardsPassing = station && station->isInStation;
  if (isCardsPassing == isAside) return;
  isAside = isCardsPassing;
  group->blocksRaycasts = !isAside;
  // A fade still running or waiting out its delay would otherwise fight the new one over the same
  // alpha.
  KillTweens(group);
  TweenAlpha(group, isAside ? 0.f : 1.f, kFadeSeconds).SetDelay(isAside ? 0.f : kBackDelay);
}

}  // namespace lf
