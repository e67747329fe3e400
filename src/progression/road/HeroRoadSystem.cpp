#include "progression/road/HeroRoadSystem.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<HeroRoadSystem> registered;

}  // namespace
}  // namespace lf
