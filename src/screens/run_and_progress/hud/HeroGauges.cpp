/*
 * Shows the hero's HP and energy on sliders by reading the hero again every frame, with no event
 * to tell of a change. Each binder compares the reading with the last one it cached, adds the
 * difference to a pair of GaugeFlash amounts, then shrinks and draws them. The HP bars keep cache
 * and flashes in one per-game SeenHp, so a bar that is enabled later carries on from what another
 * saw; the energy bar keeps its own.
 */
#include "screens/run_and_progress/hud/HeroGauges.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "stage/stations/PowerUpController.h"

namespace lf {
namespace {

const RegisterTypes<UI_PlayerHpSliderBinder, UI_PlayerEnergySliderBinder, UI_HeroStatus, UI_SimpleHeroDataViewer,
                    UI_PlayerExpSliderBinder>
    registered;

constexpr float kHpFlashHeight = 24.f;
constexpr float kWarningSeconds = 0.2f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kFadeInDelay = 0.3f;

// All HP bars share what they saw last.
struct SeenHp {
  // -1 means that nothing has been seen yet. ShareOf and NoticeChange test only the maximum for
  // this, so the two values must be set and reset together.
  float hpCache = -1.f;
  float maxhpCache = -1.f;
  GaugeFlash hurt;
  GaugeFlash heal;
  std::optional<float> topOnScreen;

  // A hero has no maximum until its effects are added.
  float ShareOf(float hp) const { return maxhpCache > 0.f ? hp / maxhpCache : 0.f; }
};

}  // namespace

// Speed builds up while something is left to show and falls back to 0 once nothing is. With an
// acceleration and a top speed of 0.1 and a full gauge of 200, it takes one second to reach 20
// units a second. The last clamp also turns a negative amount into 0, which both NoticeChange
// methods rely on.
void GaugeFlash::Shrink(float acceleration, float maxSpeed, float full) {
  speed = Clamp(amount > 0.f ? speed + Time::Delta() * acceleration : 0.f, 0.f, maxSpeed);
  amount = Clamp(amount - full * speed * Time::Delta(), 0.f, full);
}

void UI_PlayerHpSliderBinder::Describe(Type<UI_PlayerHpSliderBinder>& t) {
  using Self = UI_PlayerHpSliderBinder;
  t.Field("targetSlider", &Self::targetSlider)
      .Field("barFlashDamage", &Self::barFlashDamage)
      .Field("barFlashHeal", &Self::barFlashHeal)
      .Field("warnHPFlashBar", &Self::warnHPFlashBar)
      .Field("valueText", &Self::valueText)
      .Field("hearIconTransform", &Self::hearIconTransform)
      .Field("healBarMaxFollowSpeed", &Self::healBarMaxFollowSpeed)
      .Field("healBarAddSpeed", &Self::healBarAddSpeed)
      .Field("heartIconEase", &Self::heartIconEase)
      .Field("heartIconDuration", &Self::heartIconDuration)
      .Field("heartIconMagnetude", &Self::heartIconMagnetude)
      .Field("barCanvasGroup", &Self::barCanvasGroup);
}

std::optional<float> UI_PlayerHpSliderBinder::TopOnScreen() { return PerGame<SeenHp>().topOnScreen; }

// Clears the shared value first, so that a faded-out bar reports nothing rather than its last
// place. It runs last in the frame, after the bar has been refreshed.
void UI_PlayerHpSliderBinder::MeasureTop() {
  std::optional<float>& top = PerGame<SeenHp>().topOnScreen;
  top.reset();
  if (barCanvasGroup->alpha <= 0.f) return;
  for (const RectTransform* rect : {&barCanvasGroup->GetRect(), &targetSlider->GetRect(), &valueText->GetRect()}) {
    top = std::max(top.value_or(rect->WorldBounds().Max().y), rect->WorldBounds().Max().y);
  }
}

// A disabled bar gets no more frames to measure in, so the old top has to be dropped here.
void UI_PlayerHpSliderBinder::OnDisabled() { PerGame<SeenHp>().topOnScreen.reset(); }

void UI_PlayerHpSliderBinder::ClearHurtFlashValue() {
  SeenHp& seen = PerGame<SeenHp>();
  seen.hurt.amount = seen.heal.amount = 0.f;
}

// Killing the running fade lets the latest call win. Hiding starts at once and takes 0.2 seconds;
// showing waits 0.3 first, so the bar is back after 0.5.
void UI_PlayerHpSliderBinder::FadeSwitch(bool isHideBar) {
  KillTweens(barCanvasGroup);
  TweenAlpha(barCanvasGroup, isHideBar ? 0.f : 1.f, kFadeSeconds).SetDelay(isHideBar ? 0.f : kFadeInDelay);
}

void UI_PlayerHpSliderBinder::OnEnabled() {
  valueText->SetText("");
  Refresh();
  // What changed while the bar was away is neither a hit nor a heal.
  ClearHurtFlashValue();
  DrawFlashes();
}

void UI_PlayerHpSliderBinder::Refresh() {
  const Hero* hero = GamePlayController::Instance().hero.Get();
  if (!hero) return;
  const float max = hero->GetHp();
  const float current = hero->CurrentHp();
  // Must come before NoticeChange, which would otherwise store a maximum of 0 as something seen.
  if (max <= 0.f) return AwaitHealth();
  targetSlider->SetRange(0.f, max);
  // Near death the fill is empty, though the number still tells the HP that is left.
  targetSlider->SetValue(hero->IsNearDeath() ? 0.f : current);
  valueText->SetText(Format("{} / {}", RoundToInt(current), TruncateToInt(max)));

  // The order matters: the change is booked first, then Shrink clamps what went below 0, and only
  // then are the widths drawn.
  NoticeChange(current, max);
  SeenHp& seen = PerGame<SeenHp>();
  for (GaugeFlash* flash : {&seen.heal, &seen.hurt}) flash->Shrink(healBarAddSpeed, healBarMaxFollowSpeed, max);
  DrawFlashes();
  BeatHeart(hero->IsNearDeath());
}

void UI_PlayerHpSliderBinder::GiveWayToBlessingCards() {
  const PowerUpController* station = PowerUpController::Existing();
  const bool isCardsPassing = station && station->isInStation;
  // Acts only when the state flips. Calling FadeSwitch every frame would restart its delay each
  // time, and the bar would never fade back in.
  if (isCardsPassing == isAsideForCards) return;
  isAsideForCards = isCardsPassing;
  FadeSwitch(isCardsPassing);
}

// A run's hero comes a few frames before its effects, with no health at all: the bar says nothing of it, and forgets
// what it saw of an earlier hero, so that the health the run starts with shows whole and no heal.
void UI_PlayerHpSliderBinder::AwaitHealth() {
  SeenHp& seen = PerGame<SeenHp>();
  // With the maximum back at -1, ShareOf yields 0 and the next NoticeChange counts no difference.
  seen.hpCache = seen.maxhpCache = -1.f;
  ClearHurtFlashValue();
  valueText->SetText("");
  // Full, as every run starts: an empty bar would tell of a hero about to fall.
  targetSlider->SetRange(0.f, 1.f);
  targetSlider->SetValue(1.f);
  DrawFlashes();
}

void UI_PlayerHpSliderBinder::NoticeChange(float current, float max) {
  SeenHp& seen = PerGame<SeenHp>();
  // A new maximum alone also passes this test: it adds nothing to the flashes, but the heart still
  // jumps and the warning still flashes.
  if (current == seen.hpCache && max == seen.maxhpCache) return;
  // The first health seen is where the bar starts, neither a hit nor a heal.
  const float change = seen.maxhpCache > 0.f ? current - seen.hpCache : 0.f;
  // One signed change feeds both flashes, so a heal eats up a hurt stretch that is still
  // shrinking. With 20 left of a hurt, a heal of 30 gives 30 to heal and -10 to hurt, which Shrink
  // makes 0.
  seen.heal.amount += change;
  seen.hurt.amount -= change;
  seen.hpCache = current;
  seen.maxhpCache = max;
  hearIconTransform->SetLocalScale(Vec3(heartIconMagnetude));
  // Needs the new maximum, so it comes after the cache is written.
  FlashWarning(seen.ShareOf(current));
}

// Turns HP into a width: 50 HP lost of 200 on a slider 400 wide draws a stretch of 100.
void UI_PlayerHpSliderBinder::DrawFlashes() {
  const SeenHp& seen = PerGame<SeenHp>();
  const float width = targetSlider->GetRect().Size().x;
  barFlashDamage->GetRect().SetSizeDelta({seen.ShareOf(seen.hurt.amount) * width, kHpFlashHeight});
  barFlashHeal->GetRect().SetSizeDelta({seen.ShareOf(seen.heal.amount) * width, kHpFlashHeight});
}

// The lower the HP, the brighter.
void UI_PlayerHpSliderBinder::FlashWarning(float hpRatio) {
  CompleteTweens(warnHPFlashBar);
  // Doubling the ratio spends the whole curve on the lower half of the HP. At 0 the flash starts
  // white; at a quarter the blend is about 0.42 towards black, and at half it is 0.6.
  const Color start = Lerp(Color::White(), Color::Black(), Eased(Ease::OutSine, 0.f, 0.6f, 2.f * hpRatio));
  TweenColor(warnHPFlashBar, Color::Black(), kWarningSeconds).From(start).SetEase(Ease::OutCubic);
}

// Near death the heart drops from its magnified size to 1 over and over, once every
// heartIconDuration. Otherwise it settles from the size NoticeChange gave it, losing a tenth of
// the excess per sixtieth of a second at any frame rate: 1.4 becomes 1.36, then 1.324.
void UI_PlayerHpSliderBinder::BeatHeart(bool isNearDeath) {
  const float scale = isNearDeath
                          ? Eased(heartIconEase, heartIconMagnetude, 1.f, Repeat(Time::Now() / heartIconDuration, 1.f))
                          : Lerp(hearIconTransform->LocalScale().x, 1.f, 1.f - std::pow(0.9f, 60.f * Time::Delta()));
  hearIconTransform->SetLocalScale(Vec3(scale));
}

void UI_PlayerEnergySliderBinder::Describe(Type<UI_PlayerEnergySliderBinder>& t) {
  using Self = UI_PlayerEnergySliderBinder;
  t.Field("targetSlider", &Self::targetSlider)
      .Field("barFlashDecrease", &Self::barFlashDecrease)
      .Field("barFlashIncrease", &Self::barFlashIncrease)
      .Field("hintEnergyFlashBar", &Self::hintEnergyFlashBar)
      .Field("barSize", &Self::barSize)
      .Field("energyBarMaxFollowSpeed", &Self::energyBarMaxFollowSpeed)
      .Field("energyBarChangeSpeed", &Self::energyBarChangeSpeed)
      .Field("flashFadeTime", &Self::flashFadeTime)
      .Field("flashFrequency", &Self::flashFrequency)
      .Field("fromAlpha", &Self::fromAlpha)
      .Field("toAlpha", &Self::toAlpha);
}

void UI_PlayerEnergySliderBinder::Init() {
  decreaseFlash.amount = increaseFlash.amount = 0.f;
  targetSlider->SetRange(0.f, 1.f);
  targetSlider->SetValue(0.f);
  StepFlashes();
}

void UI_PlayerEnergySliderBinder::OnFrame() {
  const Hero* hero = GamePlayController::Instance().hero.Get();
  if (!hero) return;
  if (hero->jumpingEnergy != energyCache) NoticeChange(hero->jumpingEnergy);
  PulseWhenFull();
  StepFlashes();
}

// The very first reading leaves no flash. From a cache of -1 to 0.5 the change is 1.5, but the
// gain is capped by the old cache at -1, and Shrink makes both amounts 0. The cap therefore has to
// be applied before energyCache is overwritten.
void UI_PlayerEnergySliderBinder::NoticeChange(float energy) {
  targetSlider->SetRange(0.f, 1.f);
  targetSlider->SetValue(energy);
  const float change = energy - energyCache;
  decreaseFlash.amount -= change;
  increaseFlash.amount = std::min(increaseFlash.amount + change, energyCache);
  energyCache = energy;
  if (Approximately(energy, 1.f)) flashFadeProccess = 1.f;
}

void UI_PlayerEnergySliderBinder::PulseWhenFull() {
  float brightness = 0.f;
  if (Approximately(energyCache, 1.f)) {
    flashFadeProccess = Clamp01(flashFadeProccess - Time::Delta() / flashFadeTime);
    const float wave = std::sin(2.f * kPi * flashFrequency * Time::Now()) * 0.5f + 0.5f;
    // The fade holds the gauge bright just after it fills, running from 1 to 0 over flashFadeTime;
    // from then on the wave alone decides. Below a full gauge brightness stays 0, which hides the
    // image.
    brightness = std::max(Lerp(fromAlpha, toAlpha, wave), flashFadeProccess);
  }
  hintEnergyFlashBar->SetColor(Lerp(Color::Black(), Color::White(), brightness));
}

// Energy runs from 0 to 1, so an amount is already a share of the bar: 0.25 of a width of 570 is
// 142.5.
void UI_PlayerEnergySliderBinder::StepFlashes() {
  decreaseFlash.Shrink(energyBarChangeSpeed, energyBarMaxFollowSpeed, 1.f);
  increaseFlash.Shrink(energyBarChangeSpeed, energyBarMaxFollowSpeed, 1.f);
  barFlashDecrease->GetRect().SetSizeDelta({decreaseFlash.amount * barSize.x, barSize.y});
  barFlashIncrease->GetRect().SetSizeDelta({increaseFlash.amount * barSize.x, barSize.y});
}

}  // namespace lf
