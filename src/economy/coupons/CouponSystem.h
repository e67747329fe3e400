// Redeems coupon codes.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: built-in and online coupons.
class CouponSystem : public SceneSingleton<CouponSystem> {
 public:
  void Init() {}
};

}  // namespace lf
