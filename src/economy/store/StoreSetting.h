// The store's layout (content/design/StoreSetting.json): its groups and their items, the daily slots, the gift packs
// and the colour schemes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/prizes/Prize.h"
#include "economy/store/StoreColorType.h"
#include "engine/assets/Asset.h"

namespace lf {

class SceneObject;
class UI_BtnVisualControlPalette;

// A currency prize that follows the stones which the player owns.
struct RandomStoreItem {
  LF_NESTED_ENUM(RandomType, OwnedShards, RandomCrystal);

  RandomType type = RandomType::OwnedShards;
  int amount = 0;

  static void Describe(Type<RandomStoreItem>& t);
  CurrencyUsageData GetDicedItem() const;
};

// A slot and what it may offer. The candidates are numbered through the three lists in this order.
struct StorePrizeCandidates {
  Ref<SceneObject> itemTemplate;
  std::vector<CurrencyUsageData> currencyPrize;
  std::vector<RandomStoreItem> randomStoreItem;
  std::vector<ChestPrize> chestPrize;

  static void Describe(Type<StorePrizeCandidates>& t);

  int CurrencyCount() const { return static_cast<int>(currencyPrize.size() + randomStoreItem.size()); }
  int Count() const { return CurrencyCount() + static_cast<int>(chestPrize.size()); }
  // Rolls the dice of a random one.
  CurrencyUsageData CurrencyAt(size_t index) const;
};

class StoreSetting : public Asset {
 public:
  using ColorType = StoreColorType;
  using RandomStoreItem = lf::RandomStoreItem;

  struct ColorPreset {
    ColorType colorType = ColorType::Green;
    Color Vertex1{0.f, 0.f, 0.f, 0.f};
    Color Vertex2{0.f, 0.f, 0.f, 0.f};
    static void Describe(Type<ColorPreset>& t);
  };
  struct ImageColorPreset {
    ColorType colorType = ColorType::Green;
    std::shared_ptr<Sprite> sprite;
    Color glowColor{0.f, 0.f, 0.f, 0.f};
    static void Describe(Type<ImageColorPreset>& t);
  };
  struct BtnPaletteColorPreset {
    ColorType colorType = ColorType::Green;
    std::shared_ptr<UI_BtnVisualControlPalette> palette;
    static void Describe(Type<BtnPaletteColorPreset>& t);
  };

  struct TokenItem : StorePrizeCandidates {
    int price = 0;
    static void Describe(Type<TokenItem>& t);
  };
  struct LimitItem : StorePrizeCandidates {
    CurrencyUsageData price;  // below 0 an advertisement, 0 free
    static void Describe(Type<LimitItem>& t);
  };
  struct GiftPackItem {
    std::string condition;  // a stored flag
    std::string chapterCondition;
    std::vector<std::string> preRequireProductId;
    Ref<SceneObject> itemTemplate;

    static void Describe(Type<GiftPackItem>& t);
    bool IsConditionAvaialble() const;
    bool IsChapterConditionAvailable() const;
    bool IsPreRequireProductIdCheckAvailable() const;
    bool IsLimitTimeOfferAvailable() const;
    bool IsSeasonGiftPackAvailable() const;
  };

  struct StoreGroupBase {
    bool fallbackTitleToLocalization = true;
    ColorType titleColorType = ColorType::Green;
    ColorType itemColorType = ColorType::Green;
    std::string Hint;
    std::string GroupTitleTerm;
    int page = 0;  // the tab; -1 for none
    // For gift packs and daily slots. 0 puts all in one row, -1 each in its own.
    int maxItemsPerColumn = 2;
    bool ShowRefreshBtn = false;

    static void Describe(Type<StoreGroupBase>& t);
    bool ShowTimeText() const { return ShowRefreshBtn; }
    bool StartsColumn(int itemIndex) const;
  };
  struct StoreGroup : StoreGroupBase {
    std::vector<Ref<SceneObject>> ShopItems;
    static void Describe(Type<StoreGroup>& t);
  };
  struct TokenItemGroup : StoreGroupBase {
    std::vector<TokenItem> tokenItems;
    static void Describe(Type<TokenItemGroup>& t);
  };
  struct LimitItemGroup : StoreGroupBase {
    std::vector<LimitItem> limitItems;
    static void Describe(Type<LimitItemGroup>& t);
  };
  struct GiftPackItemGroup : StoreGroupBase {
    Ref<SceneObject> giftPackColumnTemplate;
    std::vector<GiftPackItem> packItems;

    static void Describe(Type<GiftPackItemGroup>& t);
    std::vector<GiftPackItem> GetAvaliableGiftPack() const;
  };

  Ref<SceneObject> defaultStoreItemGroupTemplate;
  Ref<SceneObject> defaultStoreItemColumnTemplate;
  std::vector<StoreGroup> storeGroups;
  TokenItemGroup tokenItemGroup;
  // Gems for a refresh of the daily slots, by how many were made today. The last price repeats.
  std::vector<int> refreshRatio;
  LimitItemGroup limitItemGroup;
  GiftPackItemGroup packItemGroup;
  // Items that only other screens sell.
  StoreGroup invisableStoreGroup;
  std::vector<ColorPreset> titleColors;
  std::vector<ColorPreset> priceColors;
  std::vector<ColorPreset> groupColors;
  std::vector<ImageColorPreset> itemBackgrouColors;
  std::vector<BtnPaletteColorPreset> btnPaletteColors;

  static void Describe(Type<StoreSetting>& t);

  // An empty record for a scheme without a preset.
  ColorPreset GetTitleColor(ColorType colorType) const;
  ColorPreset GetPriceColor(ColorType colorType) const;
  ColorPreset GetGroupColor(ColorType colorType) const;
  ImageColorPreset GetImageColor(ColorType colorType) const;
  BtnPaletteColorPreset GetPaletteColor(ColorType colorType) const;
};

}  // namespace lf
