/*
 * Turns the product catalogue into what its users ask for: definitions to start the purchase
 * service with, a lookup by product id, and listing texts in a locale's language. A tier's
 * enumerator name yields both its dollar price and the settings key of its pricing template.
 */
#include "economy/purchase/IAPSetting.h"

#include <algorithm>

#include "engine/app/Settings.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localization.h"

namespace lf {
namespace {

const RegisterTypes<IAPSetting> registered;

// The price is read out of the enumerator's name: USD_4_99 becomes 4_99, then 4.99. Free holds no
// number and falls back to 0.
double DollarsOf(IAPSetting::Tier tier) {
  const std::string number = Strings::Replace(Strings::Replace(EnumName(tier), "USD_", ""), "_", ".");
  return Strings::ParseDouble(number).value_or(0);
}

// Every locale but the two Chinese ones, an empty one included, counts as English.
Language LanguageOf(const std::string& locale) {
  if (locale == "zh_TW") return Language::ChineseTraditional;
  return locale == "zh_CN" ? Language::ChineseSimplified : Language::English;
}

}  // namespace

void IAPSetting::Description::Describe(Type<Description>& t) {
  t.Field("googleLocale", &Description::googleLocale)
      .Field("title", &Description::title)
      .Field("description", &Description::description);
}

void IAPSetting::Product::Describe(Type<Product>& t) {
  t.Field("id", &Product::id)
      .Field("type", &Product::type)
      .Field("tier", &Product::tier)
      .Field("storeIDs", &Product::storeIDs)
      .Field("defaultDescription", &Product::defaultDescription)
      .Field("descriptions", &Product::descriptions);
}

void IAPSetting::Catalog::Describe(Type<Catalog>& t) {
  t.Field("appleSKU", &Catalog::appleSKU)
      .Field("appleTeamID", &Catalog::appleTeamID)
      .Field("enableAutoInitialization", &Catalog::enableAutoInitialization)
      .Field("products", &Catalog::products);
}

void IAPSetting::Describe(Type<IAPSetting>& t) { t.Field("catalog", &IAPSetting::catalog); }

std::string IAPSetting::GetTemplateIdFromTier(Tier tier) {
  return Settings::GetString("services.pricingTemplates." + EnumName(tier));
}

std::string IAPSetting::Product::TryGetLanguage(const std::string& locale) {
  return std::string(InfoOf(LanguageOf(locale)).name);
}

// Overwrites the title and description of the default and of each further listing; googleLocale
// stays, as it picks the language.
void IAPSetting::Product::SetLocalize() {
  const auto fill = [this](Description& listing) {
    const Language language = LanguageOf(listing.googleLocale);
    listing.title = Localization::Translate("Store/" + id + "_title", language);
    listing.description = Localization::Translate("Store/" + id + "_des", language);
  };
  fill(defaultDescription);
  std::ranges::for_each(descriptions, fill);
}

// The result points into products, so it holds only until that list changes. Of two entries with
// one id the first wins.
const IAPSetting::Product* IAPSetting::Catalog::Find(const std::string& id) const {
  const auto found = std::ranges::find(products, id, &Product::id);
  return found == products.end() ? nullptr : &*found;
}

std::vector<ProductDefinition> IAPSetting::Catalog::Definitions() const {
  std::vector<ProductDefinition> definitions;
  for (const Product& product : products) {
    // The title is passed as its term, not translated here.
    definitions.push_back({product.id, product.type, "Store/" + product.id + "_title", DollarsOf(product.tier)});
  }
  return definitions;
}

}  // namespace lf
