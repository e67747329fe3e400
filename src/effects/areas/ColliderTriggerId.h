// The effect areas that design data can ask for: a look, a shape and a size.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

LF_ENUM(ColliderTriggerId, FireHit_Circle_M = 1, Frozen_Circle_M = 2, Storm_Circle_M = 3, WeakAtk_Circle_M = 4,
        Frozen_Wave_M = 5, Poison_Wave_M = 6, Storm_Wave_M = 7, Bat_WaveL_S = 8, Bat_WaveR_S = 9, Pumpkin_Side_S = 10,
        MagicBall_Wave_S_Boss = 11, MagicBall_Wave_L_Boss = 12, Spike_Wave_M_Boss = 13, Assault_Wave_M_Boss = 14,
        FrozenZone_Circle_L = 15);

}  // namespace lf
