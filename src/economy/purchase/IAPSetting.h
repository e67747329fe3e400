// The catalogue of the products that cost real money (content/design/IAPSetting.json).
#pragma once

#include <string>
#include <vector>

#include "foundation/AssetSingleton.h"
#include "platform/PurchaseService.h"

namespace lf {

class IAPSetting : public AssetSingleton<IAPSetting> {
 public:
  // The stores' price steps, each named for its price.
  // clang-format off
  LF_NESTED_ENUM(Tier, Free,
                 USD_0_99, USD_1_99, USD_2_99, USD_3_99, USD_4_99, USD_5_99, USD_6_99, USD_7_99, USD_8_99, USD_9_99,
                 USD_10_99, USD_11_99, USD_12_99, USD_13_99, USD_14_99, USD_15_99, USD_16_99, USD_17_99, USD_18_99,
                 USD_19_99, USD_20_99, USD_21_99, USD_22_99, USD_23_99, USD_24_99, USD_25_99, USD_26_99, USD_27_99,
                 USD_28_99, USD_29_99, USD_30_99, USD_31_99, USD_32_99, USD_33_99, USD_34_99, USD_35_99, USD_36_99,
                 USD_37_99, USD_38_99, USD_39_99, USD_40_99, USD_41_99, USD_42_99, USD_43_99, USD_44_99, USD_45_99,
                 USD_46_99, USD_47_99, USD_48_99, USD_49_99, USD_54_99, USD_59_99, USD_64_99, USD_69_99, USD_74_99,
                 USD_79_99, USD_84_99, USD_89_99, USD_94_99, USD_99_99, USD_109_99, USD_119_99, USD_124_99,
                 USD_129_99, USD_139_99, USD_149_99, USD_159_99, USD_169_99, USD_174_99, USD_179_99, USD_189_99,
                 USD_199_99, USD_209_99, USD_219_99, USD_229_99, USD_239_99, USD_249_99, USD_299_99, USD_349_99,
                 USD_399_99, USD_449_99, USD_499_99, USD_599_99, USD_699_99, USD_799_99, USD_899_99, USD_999_99);
  // clang-format on

  struct Description {
    std::string googleLocale = "en_US";
    std::string title;
    std::string description;

    static void Describe(Type<Description>& t);
  };

  struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    Tier tier = Tier::Free;
    // These three are for the listings in the stores' accounts.
    std::vector<std::string> storeIDs;
    Description defaultDescription;
    std::vector<Description> descriptions;

    static void Describe(Type<Product>& t);
    int ApplePriceTier() const { return static_cast<int>(tier); }
    std::string PricingTemplateID() const { return GetTemplateIdFromTier(tier); }
    static bool ValidateTier(Tier tier) { return !GetTemplateIdFromTier(tier).empty(); }
    // Fills the descriptions from the product's terms.
    void SetLocalize();
    // The name of the language that a locale's listing is written in.
    static std::string TryGetLanguage(const std::string& locale);
  };

  struct Catalog {
    std::string appleSKU;
    std::string appleTeamID;
    bool enableAutoInitialization = false;
    std::vector<Product> products;

    static void Describe(Type<Catalog>& t);
    // Null for an unknown id.
    const Product* Find(const std::string& id) const;
    std::vector<ProductDefinition> Definitions() const;
  };

  Catalog catalog;

  static void Describe(Type<IAPSetting>& t);
  // From the settings, under "services.pricingTemplates". Empty for a tier that has none.
  static std::string GetTemplateIdFromTier(Tier tier);
};

}  // namespace lf
