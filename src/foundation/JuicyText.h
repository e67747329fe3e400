// Changes the Text beside it with a punch: the new text appears large and transparent and settles. It can also count
// to a number, with a punch for each value on the way. Both go on while the component is disabled and end with it.
#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/easing/EaseUtility.h"

namespace lf {

class ParticleSystem;
class Text;
class UiShadow;

class JuicyText : public Component {
 public:
  LF_NESTED_ENUM(ScaleTarget, Self = 0, Parent = 1);

  ScaleTarget scaleTarget = ScaleTarget::Self;
  Vec3 startScale{2.f};
  float animationDuration = 0.5f;
  EaseStyle animationEaseType = EaseStyle::CubicEaseOut;
  Ref<ParticleSystem> _particleToPlay;
  bool isChangeOpacity = true;
  EaseStyle numberEaseType = EaseStyle::CubicEaseInOut;

  static void Describe(Type<JuicyText>& t);

  bool IsHasShadow() const { return static_cast<bool>(shadow); }
  Text& TextComponent() const;

  // A running punch or count goes on.
  void SetTextInstant(std::string_view text);
  void ClearTextInstant() { SetTextInstant({}); }
  void SetTextColor(Color color);

  // Of the arguments only the text and the duration count: the scale, the curve and the particles of a punch are
  // always the component's own.
  RoutineHandle SetTextAnimation(std::string text, bool isPlayParticle = true);
  RoutineHandle SetTextAnimation(std::string text, Vec3 scale, float duration, EaseStyle ease, bool isPlayParticle);
  RoutineHandle PlayAnimation(Vec3 scale, float duration, EaseStyle ease, bool isPlayParticle);

  // Counts from the number that is shown, or from 0 when the text is not a plain number.
  RoutineHandle SetNumberAnimation(int number, float numberDuration, std::string extraTextInFront = {},
                                   std::string extraTextInEnd = {}, float delay = 0.f);

  // Shows a punch at its start (0), settled (1) or in between.
  void SetTextLerpView(float param);

 protected:
  void OnCreated() override;

 private:
  Routine Punch(std::string text, float duration);
  Routine Count(int number, float duration, std::string front, std::string end, float delay);

  Ref<UiShadow> shadow;
  Color initShadowColor;
  RoutineHandle currentTextCoroutine;
  RoutineHandle currentNumberCoroutune;
};

}  // namespace lf
