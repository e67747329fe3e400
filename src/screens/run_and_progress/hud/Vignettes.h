// The colour at the screen's edges that tells how the hero is doing. Both rest outside a run.
#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Image;

// Flashes at each hit: faintly above the threshold, and the stronger the less HP is left below it.
class UI_HurtHPWarning : public Component {
 public:
  float threshold = 0.4f;  // a share of the maximum HP
  Ref<Image> lowHPVignetting;

  static void Describe(Type<UI_HurtHPWarning>& t);

 private:
  void OnCreated() override;
  void OnFrame() override;

  float hpCache = -1.f;
  Color shade;  // the image's own colour from the page, which each hit brings back
};

// Stays while the hero is near death.
class UI_LowHPWarning : public Component {
 public:
  Ref<Image> lowHPVignetting;
  Color nearDeathColor;
  Color normalColor = Color::Clear();

  static void Describe(Type<UI_LowHPWarning>& t);

 private:
  void OnEnabled() override;
  void OnFrame() override;
};

}  // namespace lf
