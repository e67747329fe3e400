#include "economy/passes/SevenDayPrizeSystem_v2.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<SevenDayPrizeSystem_v2> registered;

}  // namespace
}  // namespace lf
