// A switch between two labels, whose marker flips over from one to the other. "On" is the left one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lf {

class Text;
class Toggle;

class UI_ToggleChapter : public Component {
 public:
  static void Describe(Type<UI_ToggleChapter>& t);
  void OnValueChange(bool isOn);

 protected:
  void OnCreated() override;

 private:
  void TweenLabel(Text& label, bool isSelected) const;
  void TurnMarker(bool isOn);

  Ref<Toggle> toggle;
  float activeFontSize = 48.f;
  float disactiveFontSize = 36.f;
  float duration = 0.3f;
  Color leftColor;
  Color rightColor;
  Ref<RectTransform> switchTarget;  // with an Image and a UiFlip
  Ref<Text> leftText;
  Ref<Text> rightText;
  Sequence switchTargetSeq;
};

}  // namespace lf
