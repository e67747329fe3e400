#include "screens/store_and_rewards/navigation/UI_CurrencyGroupBar.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<UI_CurrencyGroupBar> registered;
}
}  // namespace lf
