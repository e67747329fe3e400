#include "economy/purchase/IAPPriceLabels.h"

#include "economy/purchase/IAPController.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "foundation/helpers/NumberTexts.h"

namespace lf {
namespace {

const RegisterTypes<IAPPriceGetSetter, IAPPriceSaleGetSetter> registered;

constexpr size_t kMaxPriceCharacters = 16;

}  // namespace

void IAPPriceGetSetter::Describe(Type<IAPPriceGetSetter>& t) { t.Field("productId", &IAPPriceGetSetter::productId); }

std::string IAPPriceGetSetter::GetDeletePrice(const std::string& productId) {
  // A slow store service knows no product yet; a label asked for its price then shows none rather than a fault.
  IAPController& purchases = IAPController::Instance();
  if (!purchases.StoreController()) return {};
  const StoreProduct* product = purchases.GetProduct(productId);
  // The store writes it, and a price button holds only so much, with no tag that would move it off the button.
  return product ? CutRichText(KeepSafeTags(product->localizedPriceString), kMaxPriceCharacters) : std::string();
}

void IAPPriceGetSetter::SetPrice() {
  if (Text* label = GetComponent<Text>()) label->SetText(GetDeletePrice());
}

void IAPPriceSaleGetSetter::Describe(Type<IAPPriceSaleGetSetter>& t) {
  t.Field("originTimesValue", &IAPPriceSaleGetSetter::originTimesValue);
}

std::string IAPPriceSaleGetSetter::GetDeletePrice(const std::string& priceText) const {
  return PriceHelper::GetTimesStringResultByPriceText(priceText, originTimesValue);
}

void IAPPriceSaleGetSetter::SetPrice(const std::string& priceText) {
  textCache = GetDeletePrice(priceText);
  if (Text* label = GetComponent<Text>()) label->SetText(textCache);
}

}  // namespace lf
