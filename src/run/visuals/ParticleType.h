// The kinds of one-shot particle. The numbered slots are free for designers to fill.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

LF_ENUM(ParticleType, None, Poison, BossDie, BossDust, BossDieBG, Explosion, BurnOnce, FirstStrike, WeakStrike,
        Boost_Crit, Boost_Defend, Boost_Power, Boost_Recover, Boost_Speed, Boost_Invincible, HeroDie, HeroWakeUp,
        HeroWakeUpBG, Pumpkin_Disappear_Left, Pumpkin_Disappear_Right, HeroHeal, BossMagicBallExplosion,
        Particle_Slot01, Particle_Slot02, Particle_Slot03, Particle_Slot04, Particle_Slot05, Particle_Slot06,
        Particle_Slot07, Particle_Slot08, Particle_Slot09, Particle_Slot10);

}  // namespace lf
