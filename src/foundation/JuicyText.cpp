/*
 * Animates a text through two routines, each with a handle of its own: Punch blends scale and
 * opacity through SetTextLerpView, and Count starts a new punch whenever the whole number changes.
 * Starting either one stops its predecessor of the same kind, so a count goes on while the punches
 * that it starts replace each other.
 */
#include "foundation/JuicyText.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/MeshEffects.h"

namespace lf {
namespace {

const RegisterTypes<JuicyText> registered;

}  // namespace

void JuicyText::Describe(Type<JuicyText>& t) {
  t.Field("scaleTarget", &JuicyText::scaleTarget)
      .Field("startScale", &JuicyText::startScale)
      .Field("animationDuration", &JuicyText::animationDuration)
      .Field("animationEaseType", &JuicyText::animationEaseType)
      .Field("_particleToPlay", &JuicyText::_particleToPlay)
      .Field("isChangeOpacity", &JuicyText::isChangeOpacity)
      .Field("numberEaseType", &JuicyText::numberEaseType);
}

// The shadow's colour is kept from the start, because each step of a punch overwrites it.
void JuicyText::OnCreated() {
  shadow = GetComponent<UiShadow>();
  if (shadow) initShadowColor = shadow->GetColor();
}

Text& JuicyText::TextComponent() const { return Object().RequireComponent<Text>(); }

void JuicyText::SetTextInstant(std::string_view text) { TextComponent().SetText(text); }

void JuicyText::SetTextColor(Color color) { TextComponent().SetColor(color); }

RoutineHandle JuicyText::SetTextAnimation(std::string text, bool isPlayParticle) {
  return SetTextAnimation(std::move(text), startScale, animationDuration, animationEaseType, isPlayParticle);
}

RoutineHandle JuicyText::SetTextAnimation(std::string text, Vec3, float duration, EaseStyle, bool) {
  currentTextCoroutine.Stop();
  if (_particleToPlay) _particleToPlay->Play();
  return currentTextCoroutine = StartRoutineFor(this, Punch(std::move(text), duration));
}

RoutineHandle JuicyText::PlayAnimation(Vec3 scale, float duration, EaseStyle ease, bool isPlayParticle) {
  return SetTextAnimation(TextComponent().GetText(), scale, duration, ease, isPlayParticle);
}

// The last step of the loop can pass the duration, so the settled state is set exactly at the end.
// A duration of 0 skips the loop and settles at once.
Routine JuicyText::Punch(std::string text, float duration) {
  SetTextInstant(text);
  for (float elapsed = 0.f; elapsed < duration;) {
    elapsed += Time::Delta();
    SetTextLerpView(elapsed / duration);
    co_await NextFrame();
  }
  SetTextLerpView(1.f);
}

void JuicyText::SetTextLerpView(float param) {
  const float eased = EaseUtility::EasedLerp(0.f, 1.f, param, animationEaseType);
  Transform* scaled = scaleTarget == ScaleTarget::Parent ? GetTransform().Parent() : &GetTransform();
  // Unclamped, so that a curve may overshoot: from a start scale of 2, an eased value of 1.1 gives
  // 2 - 1.1 = 0.9.
  if (scaled) scaled->SetLocalScale(LerpUnclamped(startScale, Vec3(1.f), eased));
  // The alpha is written even when opacity does not change, so a transparency given through
  // SetTextColor does not outlast the next step.
  TextComponent().SetAlpha(isChangeOpacity ? eased : 1.f);
  // The shadow fades in linearly up to its own alpha: one of 0.5 stands at 0.25 halfway through.
  if (shadow) shadow->SetColor(initShadowColor.WithAlpha(initShadowColor.a * (isChangeOpacity ? Clamp01(param) : 1.f)));
}

RoutineHandle JuicyText::SetNumberAnimation(int number, float numberDuration, std::string extraTextInFront,
                                            std::string extraTextInEnd, float delay) {
  currentNumberCoroutune.Stop();
  Routine count = Count(number, numberDuration, std::move(extraTextInFront), std::move(extraTextInEnd), delay);
  return currentNumberCoroutune = StartRoutineFor(this, std::move(count));
}

Routine JuicyText::Count(int number, float duration, std::string front, std::string end, float delay) {
  if (delay != 0.f) co_await Seconds(delay);
  // Read after the delay, so the count starts from what the text shows by then.
  const int start = Strings::ParseInt(TextComponent().GetText()).value_or(0);
  int last = start;
  for (float progress = 0.f; duration > 0.f && progress <= 1.f;) {
    progress += 1.f / duration * Time::Delta();
    const int value = FloorToInt(
        EaseUtility::EasedLerp(static_cast<float>(start), static_cast<float>(number), progress, numberEaseType));
    // `last` begins at the number shown, so no punch starts until the value differs from it.
    if (std::exchange(last, value) != value) SetTextAnimation(front + std::to_string(value) + end);
    co_await NextFrame();
  }
  // The target is set outside the loop, which may end short of it or, with a duration of 0, never
  // run.
  SetTextAnimation(front + std::to_string(number) + end);
}

}  // namespace lf
