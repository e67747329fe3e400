/*
 * Pops a button by shrinking its parent from 1.2 to normal size.
 */
#include "stage/stations/StationPage.h"

#include "engine/tween/Tweens.h"

namespace lf {

void PopButton(const Button& button) {
  Transform& holder = *button.GetTransform().Parent();
  // Keeps quick repeats from overlapping.
  KillTweens(&holder);
  TweenScale(holder, 1.f, 0.3f).From(1.2f).SetEase(Ease::OutBack);
}

}  // namespace lf
