/*
 * Logs what PriceHelper makes of a price text and a factor, both of them described fields.
 */
#include "devtools/PriceHelperTester.h"

#include "engine/reflect/Type.h"
#include "foundation/helpers/NumberTexts.h"

namespace lf {
namespace {
const RegisterTypes<PriceHelperTester> registered;
}

void PriceHelperTester::Describe(Type<PriceHelperTester>& t) {
  t.Field("originalPrice", &PriceHelperTester::originalPrice)
      .Field("times", &PriceHelperTester::times)
      .Method("Test", &PriceHelperTester::Test);
}

// The price is passed on as text, so reading its number is left to PriceHelper.
void PriceHelperTester::Test() { Log::Info("{}", PriceHelper::GetTimesStringResultByPriceText(originalPrice, times)); }

}  // namespace lf
