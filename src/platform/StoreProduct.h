// A product as the store-purchase service describes it.
#pragma once

#include <string>

namespace lf {

struct StoreProduct {
  std::string id;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string localizedPriceString = {};
  // One purchase's own mark, the same each time the store delivers it again; empty for a product not yet bought.
  std::string transactionID = {};
};

}  // namespace lf
