// A monster that follows a script of states.
#pragma once

#include "run/objects/MonsterBase.h"

namespace lf {

// TODO: the state machine.
class StatableMonster : public MonsterBase {};

}  // namespace lf
