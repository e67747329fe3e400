// What a step of a stage stands for: on the road map, and in the scenery.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

LF_ENUM(RoadNodeType, None, Monster, Meditation, Shop, Milestone, ExtraBonus, Fork);
LF_ENUM(EnvironmentSymbol, Normal, Meditation, ExtraBonus, Shop, Milestone);

}  // namespace lf
