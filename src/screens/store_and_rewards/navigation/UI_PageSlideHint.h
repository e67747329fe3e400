// The glow and the arrows at the screen's sides, which say during a swipe whether it will change the tab.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace lf {

class Image;
class ParticleSystem;

class UI_PageSlideHint : public Component {
 public:
  enum class SlideState { Normal, NotAvaliable };

  SlideState slideState = SlideState::Normal;
  float tweenBackDuration = 0.25f;

  static void Describe(Type<UI_PageSlideHint>& t);

  // From -1 to 1, which are far enough to change the tab.
  void ShowRatio(float ratio);
  void TweenBack();
  // Flies off to the left (negative) or the right.
  void TweenOut(float direction);

 private:
  std::array<Ref<Image>, 2> Backgrounds() const { return {hintBG_Left, hintBG_Right}; }
  std::array<Ref<Image>, 2> Arrows() const { return {hintArrows_Right, hintArrows_Left}; }
  void PopArrows();
  void Settle(float x, Color background, Color arrow, float seconds, Ease fade);

  Ref<Image> hintBG_Left;
  Ref<Image> hintBG_Right;
  Ref<Image> hintArrows_Left;
  Ref<Image> hintArrows_Right;
  Color hintBGColorFrom;
  Color hintBGColorTo;
  Color hintArrowColorFrom;
  Color hintArrowColorTo;
  Color hintArrowColorEnd;  // of the backgrounds, where no tab lies that way
  float scrollDistance = 20.f;
  float tweenOutDuration = 0.5f;
  float tweenOutOffset = 500.f;
  Ref<ParticleSystem> tweenOutPar;
  float lastNormalizedRatio = 0.f;
};

}  // namespace lf
