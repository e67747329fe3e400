#include "screens/store_and_rewards/store/UI_StoreScrollRect.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<UI_StoreScrollRect> registered;

}  // namespace
}  // namespace lf
