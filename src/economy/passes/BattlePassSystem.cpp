#include "economy/passes/BattlePassSystem.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<BattlePassSystem> registered;

}  // namespace
}  // namespace lf
