#include "economy/coupons/CouponSystem.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<CouponSystem> registered;

}  // namespace
}  // namespace lf
