/*
 * Shows how far a swipe has come by moving and tinting the backgrounds, and pops the arrows when
 * it reaches full distance. ShowRatio is called repeatedly during the drag and sets position and
 * background colours directly. TweenBack or TweenOut then ends the swipe through Settle, which
 * animates to rest and resets the remembered ratio for the next one.
 */
#include "screens/store_and_rewards/navigation/UI_PageSlideHint.h"

#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"

namespace lf {
namespace {

const RegisterTypes<UI_PageSlideHint> registered;

constexpr float kArrowSeconds = 0.15f;

// Full distance to either side counts, with a tolerance for rounding.
bool IsFarEnough(float ratio) { return Approximately(std::abs(ratio), 1.f); }

}  // namespace

void UI_PageSlideHint::Describe(Type<UI_PageSlideHint>& t) {
  using Self = UI_PageSlideHint;
  t.Field("hintBG_Left", &Self::hintBG_Left)
      .Field("hintBG_Right", &Self::hintBG_Right)
      .Field("hintArrows_Left", &Self::hintArrows_Left)
      .Field("hintArrows_Right", &Self::hintArrows_Right)
      .Field("hintBGColorFrom", &Self::hintBGColorFrom)
      .Field("hintBGColorTo", &Self::hintBGColorTo)
      .Field("hintArrowColorFrom", &Self::hintArrowColorFrom)
      .Field("hintArrowColorTo", &Self::hintArrowColorTo)
      .Field("hintArrowColorEnd", &Self::hintArrowColorEnd)
      .Field("scrollDistance", &Self::scrollDistance)
      .Field("tweenBackDuration", &Self::tweenBackDuration)
      .Field("tweenOutDuration", &Self::tweenOutDuration)
      .Field("tweenOutOffset", &Self::tweenOutOffset)
      .Field("tweenOutPar", &Self::tweenOutPar);
}

void UI_PageSlideHint::ShowRatio(float ratio) {
  ratio = Clamp(ratio, -1.f, 1.f);
  // OutCirc rises fast at first: a ratio of 0.5 gives about 0.87, so with a scrollDistance of 20
  // the hint has already moved 17.3.
  const float eased = Eased(Ease::OutCirc, std::abs(ratio));
  const bool leadsOn = slideState == SlideState::Normal;
  GetRect().SetAnchoredPosition({scrollDistance * eased * Sign(ratio), 0.f});
  for (const Ref<Image>& side : Backgrounds())
    side->SetColor(Lerp(hintBGColorFrom, leadsOn ? hintBGColorTo : hintArrowColorEnd, eased));

  // The old ratio is swapped out so that the arrows react to crossing the limit and not to each
  // frame spent beyond it: 0.9 to 1 pops them, 1 to 1 does nothing, and 1 to 0.8 fades them.
  const bool wasFarEnough = IsFarEnough(std::exchange(lastNormalizedRatio, ratio));
  if (IsFarEnough(ratio) == wasFarEnough) return;
  if (wasFarEnough) {
    for (const Ref<Image>& arrow : Arrows()) TweenAlpha(arrow, 0.f, kArrowSeconds).SetEase(Ease::OutSine);
  } else if (leadsOn) {
    PopArrows();
  }
}

void UI_PageSlideHint::PopArrows() {
  for (const Ref<Image>& arrow : Arrows()) {
    // The colour runs on the image and the scale on its transform, so both are finished first; a
    // fade still under way would work against the new tween.
    CompleteTweens(arrow);
    CompleteTweens(&arrow->GetTransform());
    TweenColor(arrow, hintArrowColorTo, kArrowSeconds).From(hintArrowColorFrom).SetEase(Ease::OutCubic);
    TweenScale(arrow->GetTransform(), 1.f, kArrowSeconds).From(0.f).SetEase(Ease::OutBack);
  }
}

void UI_PageSlideHint::TweenBack() {
  Settle(0.f, hintBGColorFrom, hintArrowColorFrom, tweenBackDuration, Ease::OutCubic);
}

void UI_PageSlideHint::TweenOut(float direction) {
  if (tweenOutPar) tweenOutPar->Play();
  // Only the sign of direction counts, so a jump over two tabs flies as far as one. The colours
  // keep their hue and lose just their alpha.
  Settle(Sign(direction) * tweenOutOffset, hintBGColorFrom.WithAlpha(0.f), hintArrowColorTo.WithAlpha(0.f),
         tweenOutDuration, Ease::InCubic);
}

void UI_PageSlideHint::Settle(float x, Color background, Color arrow, float seconds, Ease fade) {
  const auto fadeTo = [&](const Ref<Image>& image, Color color) {
    CompleteTweens(image);
    TweenColor(image, color, seconds).SetEase(fade);
  };
  // Without this, a swipe that ended at full distance would keep the next one from popping the
  // arrows.
  lastNormalizedRatio = 0.f;
  CompleteTweens(&GetRect());
  // The movement keeps its own ease; the fade parameter shapes the colours alone.
  TweenAnchoredX(GetRect(), x, seconds).SetEase(Ease::OutCubic);
  for (const Ref<Image>& image : Backgrounds()) fadeTo(image, background);
  for (const Ref<Image>& image : Arrows()) fadeTo(image, arrow);
}

}  // namespace lf
