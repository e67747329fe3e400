// Trophies: collectibles whose effects, once won, go into every run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/EffectInfo.h"
#include "engine/core/Enum.h"
#include "foundation/AssetSingleton.h"

namespace lf {

class Sprite;

LF_ENUM(TrophyGroupType, A = 0, B, C);

struct TrophyGroup {
  TrophyGroupType groupType = TrophyGroupType::A;
  float pickRate = 0.f;  // the chance, 0 to 1, that a prize of this group gives a trophy

  static void Describe(Type<TrophyGroup>& t);
};

struct TropyRecord {
  std::string id;
  bool isActive = false;  // won
  bool isNotify = false;  // not looked at yet

  static void Describe(Type<TropyRecord>& t);
};

struct TrophyData {
  std::string id;
  TrophyGroupType groupType = TrophyGroupType::A;
  std::shared_ptr<Sprite> icon;
  std::shared_ptr<Sprite> ungetIcon;
  // Terms below "Trophy/".
  std::string titleKey;
  std::string descriptionKey;
  std::string deactiveDescriptionKey;
  std::vector<EffectInfo> effects;

  static void Describe(Type<TrophyData>& t);

  const std::string& GetID() const { return id; }
  TropyRecord GetRecord() const;
  std::string GetLocalizedTitle() const;
  std::string GetLocalizedDescription() const;
  std::string GetLocalizedDeactiveDescription() const;
};

class TrophySetting : public AssetSingleton<TrophySetting> {
 public:
  std::vector<TrophyData> data;  // in the cabin's order
  std::vector<TrophyGroup> groups;

  static void Describe(Type<TrophySetting>& t);

  const std::vector<TrophyData>& GetData() const { return data; }
  // Both give null when there is none.
  const TrophyData* GetDataById(const std::string& id) const;
  const TrophyGroup* GetGroup(TrophyGroupType groupType) const;
};

}  // namespace lf
