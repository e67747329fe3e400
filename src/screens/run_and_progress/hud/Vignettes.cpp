#include "screens/run_and_progress/hud/Vignettes.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Ease.h"
#include "engine/ui/graphics/Image.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"

namespace lf {
namespace {

const RegisterTypes<UI_HurtHPWarning, UI_LowHPWarning> registered;

// Null outside a run.
const Hero* HeroInPlay() {
  const GamePlayController& run = GamePlayController::Instance();
  return run.isGaming ? run.hero.Get() : nullptr;
}

// A vignette covers the screen, so one that cannot be seen is not drawn.
void ShowColor(Image& vignette, Color color) {
  vignette.SetColor(color);
  vignette.SetEnabled(color.a >= 0.01f);
}

}  // namespace

void UI_HurtHPWarning::Describe(Type<UI_HurtHPWarning>& t) {
  t.Field("threshold", &UI_HurtHPWarning::threshold).Field("lowHPVignetting", &UI_HurtHPWarning::lowHPVignetting);
}

void UI_HurtHPWarning::OnCreated() { shade = lowHPVignetting->GetColor(); }

void UI_HurtHPWarning::OnFrame() {
  const Hero* hero = HeroInPlay();
  if (!hero) return;
  Color color = lowHPVignetting->GetColor();
  const float hp = hero->CurrentHp();
  // A new hero has no maximum until its effects are added, and is not hurt.
  if (std::exchange(hpCache, hp) > hp && hero->GetHp() > 0.f) {
    const float ratio = hp / hero->GetHp();
    color = shade.WithAlpha(ratio > threshold ? 0.05f : Eased(Ease::InCubic, 0.6f, 0.1f, ratio / threshold));
  }
  // The whole colour fades towards clear, its shade with its alpha. Within a second the shade is black, so a hit takes
  // the page's shade again: a flash in the faded one would never be red.
  ShowColor(*lowHPVignetting, Lerp(color, Color::Clear(), 1.f - std::pow(0.9f, 60.f * Time::Delta())));
}

void UI_LowHPWarning::Describe(Type<UI_LowHPWarning>& t) {
  t.Field("lowHPVignetting", &UI_LowHPWarning::lowHPVignetting)
      .Field("nearDeathColor", &UI_LowHPWarning::nearDeathColor)
      .Field("normalColor", &UI_LowHPWarning::normalColor);
}

void UI_LowHPWarning::OnEnabled() { ShowColor(*lowHPVignetting, Color::Clear()); }

void UI_LowHPWarning::OnFrame() {
  const Hero* hero = HeroInPlay();
  if (!hero) return;
  const Color goal = hero->IsNearDeath() ? nearDeathColor : normalColor;
  ShowColor(*lowHPVignetting, Lerp(lowHPVignetting->GetColor(), goal, std::pow(0.5f, 60.f * Time::Delta())));
}

}  // namespace lf
