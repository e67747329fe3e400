// Lets a developer try a store price with a sale factor.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace lf {

class PriceHelperTester : public Component {
 public:
  std::string originalPrice;
  float times = 0.f;

  // Writes the result to the log.
  void Test();

  static void Describe(Type<PriceHelperTester>& t);
};

}  // namespace lf
