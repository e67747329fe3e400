#include "economy/passes/MonthPrizeSystem.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<MonthPrizeSystem> registered;

}  // namespace
}  // namespace lf
