#include "progression/achievements/AchievementSystem.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<AchievementSystem> registered;

}  // namespace
}  // namespace lf
