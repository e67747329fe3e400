// The named shapes of motion shared by tweens, curves and clips.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

// `Step` holds the start until the very end.
LF_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
        OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
        InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Step);

// The eased share of the way at `progress`, which is clamped: exactly 0 at the start and exactly 1 at the end.
// Back and elastic eases leave that range in between.
float Eased(Ease ease, float progress);
// The same from 0 to 1; outside that range the formula carries on.
float EasedUnclamped(Ease ease, float progress);

inline float Eased(Ease ease, float from, float to, float progress) {
  return from + (to - from) * Eased(ease, progress);
}

}  // namespace lf
