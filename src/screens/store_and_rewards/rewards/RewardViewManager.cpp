#include "screens/store_and_rewards/rewards/RewardViewManager.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<RewardViewManager> registered;

}  // namespace
}  // namespace lf
