// Works out the hero's four stat rows (attack, hit points, critical rate, recovery) as they would be in a run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/EffectInfo.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class Sprite;

// Whose effects are summed.
LF_ENUM(CharacterInfoValueDisplayMethod, None = 0, CharBase = 1, Talent = 2, StoneInstalled = 4, Meditation = 8,
        Shop = 16, StonePreview = 32, Trophy = 64);
LF_FLAG_OPERATORS(CharacterInfoValueDisplayMethod)

// How a row is printed: "120 (+15%)", "138", "158 (+20)" and "158 (+14%)".
LF_ENUM(CharacterInfoValueDisplayFormat, Const_Ratio = 0, SumValue, SumValue_Diff, sumValue_Diff_Ratio);

class CharacterInfoViewManager : public SceneSingleton<CharacterInfoViewManager> {
 public:
  using CharacterInfoValueDisplayMethod = lf::CharacterInfoValueDisplayMethod;
  using CharacterInfoValueDisplayFormat = lf::CharacterInfoValueDisplayFormat;
  enum class InfoValueViewDisplayType { Normal, Highlight, Dark };

  struct IconPair {
    std::string key;
    std::shared_ptr<Sprite> icon;

    static void Describe(Type<IconPair>& t);
  };

  struct InfoValueViewData {
    std::string title;  // a term
    std::shared_ptr<Sprite> icon;
    float valueConst = 0.f;  // both are -1 while the current character is locked
    float valueRatio = 0.f;
    float originValueConst = 0.f;  // before the change that is previewed
    float originValueRatio = 0.f;
    InfoValueViewDisplayType displayType = InfoValueViewDisplayType::Normal;
  };

  using Effects = std::vector<EffectInfo>;
  using Rows = std::vector<InfoValueViewData>;

  std::string currentViewCharacterID;
  std::vector<IconPair> icons;

  static void Describe(Type<CharacterInfoViewManager>& t);

  void Init() {}
  void SetCurrentViewCharacterID(std::string id) { currentViewCharacterID = std::move(id); }

  static Effects GetEffectInfoByDisplayMethod(CharacterInfoValueDisplayMethod method);
  Rows FreshInfoValueWithMethod(CharacterInfoValueDisplayMethod method) const;

  // The rows with more effects added. Those that rise are highlighted.
  Rows GetInfoValueDataWithMethodAndAdditve(CharacterInfoValueDisplayMethod method,
                                            const Effects& addtiveEffects) const;
  Rows GetInfoValueDataWithAdditveEffects(const Effects& basicEffects, const Effects& addtiveEffects) const;

  // The rows of `compareEffects` alone, highlighted where they are better and dark where they are worse.
  Rows GetInfoValueDataWithMethodAndCompare(CharacterInfoValueDisplayMethod method,
                                            const Effects& compareEffects) const;
  Rows GetInfoValueDataWithCompareEffects(const Effects& basicEffects, const Effects& compareEffects) const;

  // A whole number; halves go to the even one. Health is whole as the hero of a run has it.
  static float SumFormula(const InfoValueViewData& row, bool isCalcOrigin = false);

 private:
  Rows CalcCharacterInfoValue(const std::vector<Effects>& effectLists) const;
  const std::shared_ptr<Sprite>& IconOf(std::string_view key) const;
};

}  // namespace lf
