// The playable characters as they are designed: content/design/CharacterDataGroup.json lists design/characters/.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/QueryableData.h"
#include "economy/currency/CurrencyUsageData.h"
#include "effects/EffectInfo.h"
#include "engine/core/Math.h"

namespace lf {

class SceneObject;
class Sprite;

class CharacterData : public QueryableData {
 public:
  LF_NESTED_ENUM(UnlockMethod, Buyable = 0, Chapter, DirectUnlock);

  struct LevelInfo {
    std::vector<CurrencyUsageData> requireCurrencys;  // the price of the next level
    std::vector<EffectInfo> effects;

    static void Describe(Type<LevelInfo>& t);
  };

  bool isAvaliable = true;  // released
  std::string playerParameterId;
  UnlockMethod unlockMethod = UnlockMethod::Buyable;
  std::string unlockChapterId;
  std::string unlockBuyableId;
  std::shared_ptr<Sprite> lockedCardIcon;
  std::string id;
  int stoneSlot = 3;
  std::string displayName;  // a term below "Character/"
  int initLevel = 0;
  Ref<SceneObject> viewTemplate;
  std::shared_ptr<Sprite> viewRoundIcon;
  std::shared_ptr<Sprite> viewRoundIcon_s;
  std::shared_ptr<Sprite> unlockBigPic;
  std::shared_ptr<Sprite> unlockCardIcon;
  std::array<float, 4> radarChartValue = {0.5f, 0.5f, 0.5f, 0.5f};
  Vec2 attackColliderSize = {1.25f, 1.25f};
  Vec2 attackColliderOffset = {0.f, -0.25f};
  float getHitWidth = 0.15f;
  std::vector<EffectInfo> effects;
  std::vector<std::string> talentIdList;
  std::vector<LevelInfo> levelInfos;  // from level 1

  static void Describe(Type<CharacterData>& t);
  std::string GetID() const override { return id; }

  bool IsUnlock() const { return isAvaliable && CheckIsUnlock(); }
  // Whether the unlock condition is met, released or not.
  bool CheckIsUnlock() const;
  bool IsUnlockHintAvailable() const { return isAvaliable && unlockMethod == UnlockMethod::Buyable; }
  std::string GetSimpleUnlockDes() const;
  std::string GetUnlockDes() const;

  std::string LocalizeName() const;
  const std::shared_ptr<Sprite>& ViewCardIcon() const { return IsUnlock() ? unlockCardIcon : lockedCardIcon; }
  const std::shared_ptr<Sprite>& ViewBigPic() const { return unlockBigPic; }

  int LevelCount() const { return static_cast<int>(levelInfos.size()); }
  // Levels below 1 give the first row. Throws above the last level.
  const LevelInfo& GetLevelInfo(int level) const;
};

class CharacterDataGroup : public QueryableData {
 public:
  std::vector<std::shared_ptr<CharacterData>> item;
  std::shared_ptr<Sprite> unAvailableBigPic;
  std::shared_ptr<Sprite> unAvailableIcon;
  Color unlockColor;  // tints the picture of a locked character

  static void Describe(Type<CharacterDataGroup>& t);

  using QueryableData::GetData;
  Rows GetData() const override { return RowsOf(item); }
  std::shared_ptr<CharacterData> operator[](const std::string& id) const { return QueryByID<CharacterData>(id); }
  std::shared_ptr<CharacterData> operator[](int index) const { return item.at(index); }

  // The first one that is unlocked. Null, with an error logged, when there is none.
  std::shared_ptr<CharacterData> GetDefaultCharacter() const;
  bool IsCharacterExsit(const std::string& id) const { return TryQueryByID<CharacterData>(id) != nullptr; }
};

}  // namespace lf
