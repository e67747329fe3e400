#include "screens/store_and_rewards/navigation/UI_NavigationBar.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<UI_NavigationBar> registered;

}  // namespace
}  // namespace lf
