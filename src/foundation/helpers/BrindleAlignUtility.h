// Lines objects up in the world, or spreads them evenly (Average), for those who lay out scenes.
#pragma once

#include <vector>

#include "engine/core/Enum.h"

namespace lf {

class Transform;

namespace BrindleAlignUtility {

LF_ENUM(AlignHorizontal, Left, Center, Right, Average);
LF_ENUM(AlignVertical, Top, Center, Bottom, Average);

// Average throws for fewer than two objects.
void SetHorizontalAlign(const std::vector<Transform*>& elements, AlignHorizontal alignHorizontal);
void SetVerticalAlign(const std::vector<Transform*>& elements, AlignVertical alignVertical);

}  // namespace BrindleAlignUtility
}  // namespace lf
