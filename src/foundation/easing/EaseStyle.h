// The easing curves that pages and hand-made animations choose from. Design data stores them by number, so the order
// is fixed, Quad's odd one included.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

LF_ENUM(EaseStyle, Linear, LinearEaseIn, LinearEaseOut, LinearEaseInOut, QuadEaseIn, QuadEaseInOut, QuadEaseOut,
        BounceEaseIn, BounceEaseOut, BounceEaseInOut, CircleEaseIn, CircleEaseOut, CircleEaseInOut, CubicEaseIn,
        CubicEaseOut, CubicEaseInOut, ElasticEaseIn, ElasticEaseOut, ElasticEaseInOut, ExpoEaseIn, ExpoEaseOut,
        ExpoEaseInOut, BackEaseIn, BackEaseOut, BackEaseInOut, QuartEaseIn, QuartEaseOut, QuartEaseInOut, QuintEaseIn,
        QuintEaseOut, QuintEaseInOut, SineEaseIn, SineEaseOut, SineEaseInOut, StrongEaseIn, StrongEaseOut,
        StrongEaseInOut);

}  // namespace lf
