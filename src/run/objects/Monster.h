// The ordinary monster. It is a class of its own because the registry, and so a wave, asks for exact classes.
#pragma once

#include "run/objects/MonsterBase.h"

namespace lf {

class Monster : public MonsterBase {};

}  // namespace lf
