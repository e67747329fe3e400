// Components that write a real-money price into the Text beside them, if there is one.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace lf {

// The price of one product.
class IAPPriceGetSetter : public Component {
 public:
  std::string productId;

  static void Describe(Type<IAPPriceGetSetter>& t);
  // Empty for an unknown product.
  static std::string GetDeletePrice(const std::string& productId);
  std::string GetDeletePrice() const { return GetDeletePrice(productId); }
  void SetPrice();

 private:
  void OnCreated() override { SetPrice(); }
};

// What an item on sale would cost without its discount. The item's payment part gives it the sale price.
class IAPPriceSaleGetSetter : public Component {
 public:
  float originTimesValue = 1.f;

  static void Describe(Type<IAPPriceSaleGetSetter>& t);
  void SetPrice(const std::string& priceText);
  std::string GetDeletePrice(const std::string& priceText) const;
  const std::string& GetDeletePrice() const { return textCache; }

 private:
  std::string textCache;
};

}  // namespace lf
