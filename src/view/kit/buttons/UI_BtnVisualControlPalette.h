// The colours of a button in each of its states. V1 and V2 are the two ends of its gradient.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace lf {

class UI_BtnVisualControlPalette : public Asset {
 public:
  // Added to the normal colours. A selected button looks highlighted.
  Color addHighlightedColor{0.05f, 0.05f, 0.05f, 0.f};
  Color addPressedColor{0.1f, 0.1f, 0.1f, 0.f};
  Color normalColorV1;
  Color normalColorV2;
  Color disabledColorV1;
  Color disabledColorV2;
  Color shadowNormalColor;
  Color shadowDisabledColor;

  static void Describe(Type<UI_BtnVisualControlPalette>& t);
};

}  // namespace lf
