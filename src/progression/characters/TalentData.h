// A character's talent. It is neither bought nor stored: its level follows the character's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/QueryableData.h"
#include "effects/EffectInfo.h"

namespace lf {

class Sprite;

class TalentData : public QueryableData {
 public:
  static constexpr const char* localizeTabName = "Character/";

  struct TalentLevelData {
    int unlockCharacterLevel = 0;
    std::string description;  // a term below localizeTabName, which may use the placeholders of the effects
    std::vector<EffectInfo> effects;

    static void Describe(Type<TalentLevelData>& t);
    std::string GetLocalizedDescription() const;
  };

  std::string id;
  std::string title;  // a term below localizeTabName
  std::shared_ptr<Sprite> icon;
  bool isProactiveSkill = false;
  std::vector<TalentLevelData> levelList;  // row 0 is shown until the talent unlocks

  static void Describe(Type<TalentData>& t);
  std::string GetID() const override { return id; }

  int MaxLevel() const { return static_cast<int>(levelList.size()) - 1; }
  // Throws when no row unlocks that early.
  int GetCurrentTalentLevel(int characterLevel) const;
  const TalentLevelData& GetTalentLevelData(int talentLevel) const { return levelList.at(talentLevel); }

  std::string GetLocalizedName() const;
  std::string GetLocalizedNameForSkillShow() const;
};

class TalentDataGroup : public DataGroup {};

}  // namespace lf
