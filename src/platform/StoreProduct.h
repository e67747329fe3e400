// A product as the store-purchase service describes it.
#pragma once

#include <string>

namespace lf {

struct StoreProduct {
  std::string id;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string localizedPriceString = {};
};

}  // namespace lf
