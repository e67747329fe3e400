// The cover and check mark that come down on a day's prize in the two login dialogs.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lf {

class Image;
class ParticleSystem;

class DayStamp : public Component {
 public:
  static void Describe(Type<DayStamp>& t);

  void SetStamped(bool isStamped);
  // Gives the cover's fade, which begins after `delay` seconds.
  Tween Play(float delay = 0.f);

 private:
  Ref<Image> cover;
  Ref<ParticleSystem> popParticle;
  Ref<RectTransform> checkMark;
};

}  // namespace lf
