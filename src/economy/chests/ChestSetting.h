// The kinds of chest, and how fast the keys that open them come back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/QueryableData.h"
#include "economy/prizes/Prize.h"
#include "foundation/AssetSingleton.h"
#include "services/ads/AdTypes.h"

namespace lf {

class Sprite;

class ChestSetting : public AssetSingleton<ChestSetting>, public virtual IQueryableData {
 public:
  struct ChestSettingDetail : IQueryableData {
    std::string Id;  // with "_10" in it, the chest is shown as a pile of ten
    int OpenRequiredKey = 0;
    std::string chestSpriteIndex;  // for "<sprite=N>"
    std::string nameKey;           // these two are terms below "Chest/"
    std::string descriptionKey;
    std::string subNameKey;  // a whole term
    std::shared_ptr<Sprite> Icon;
    std::shared_ptr<Sprite> BigIcon;
    std::string skeletonSkinName;
    float gachaStoneRate = 0.f;              // the chance, 0 to 1, of a new stone
    std::vector<float> gachaStoneRate_Rank;  // weights by StoneRank
    std::vector<Prize> chestPrizes;
    AdType redeemAdType = AdType::None;
    AdType doubleAdType = AdType::None;

    // For designers' notes: the game does not read these.
    int unlockRequireTime = 0;
    int iapUnlockRequire = 0;
    int sellPrice = 0;
    AdType sellAdType = AdType::None;
    bool redeemAvaliable = false;

    static void Describe(Type<ChestSettingDetail>& t);
    std::string GetID() const override { return Id; }

    std::string DisplayNameTerm() const { return "Chest/" + nameKey; }
    std::string DisplayDescriptionTerm() const { return "Chest/" + descriptionKey; }
    const std::string& DisplaySubNameTerm() const { return subNameKey; }
    std::string DisplayName() const;
    std::string DisplayDescription() const;
    std::string DisplaySubName() const;
    std::string Glyph() const { return "<sprite=" + chestSpriteIndex + ">"; }

    // A StoneRank, drawn by the weights; 0 without any.
    int DiceRank() const;
  };

  int UnlockKeyRequireTime = 3600;  // seconds for one key
  int chestUnlockKeyMax = 24;
  int extraUnlockKey = 5;  // added to the cap by the special pass
  std::vector<ChestSettingDetail> details;

  static void Describe(Type<ChestSetting>& t);

  // Copies of the details.
  Rows GetData() const override;
  using IQueryableData::GetData;

  // An empty record for an unknown id.
  const ChestSettingDetail& GetChestSettingDetailById(const std::string& id) const;
  bool IsChestSettingExsit(const std::string& id) const { return !GetChestSettingDetailById(id).Id.empty(); }

  // For checking content: whether two kinds share an id, and the colour to mark the table with.
  bool IsDuplicate() const;
  Color Verify() const { return IsDuplicate() ? Color{1.f, 0.f, 0.f, 0.5f} : Color::White(); }
};

}  // namespace lf
