/*
 * Checks the texts that players read about effects: templates with placeholders, coloured numbers,
 * and the default description of each kind. Small hand-made effects pin the exact wording and
 * number formats, while the content tests load the design data and only require that no text is
 * empty. Localization holds one current language, so a text has to be built after SetLanguage to
 * be in the language under test.
 */
#include "effects/EffectTest.h"
#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "progression/characters/TalentData.h"
#include "progression/stones/StoneDetail.h"
#include "progression/stones/StoneSystem.h"
#include "progression/trophies/TrophyData.h"
#include "stage/patterns/StationPatterns.h"
#include "stage/stations/MeditationItemData.h"
#include "stage/stations/ShopItemData.h"

namespace lf {
namespace {

class EffectDescriptionsTest : public EffectTest {
 protected:
  // Holds two Atk_Ratio effects on purpose: a lookup by kind finds the first (level 15), and only
  // the id "fire" reaches the second (level 10). Defend and WeakAtk exist only as subInfos of
  // Trigger_Attach.
  static std::string Fill(const std::string& text) {
    return EffectManager::GetCustomEffectsDescription(
        text,
        {
            Info(R"("Atk_Ratio 15")"),
            Info(R"("Trigger_KillSelf")"),
            Info(R"({ "type": "Atk_Ratio", "level": 10, "id": "fire", "activeMaintainTime": 2.5, "coldDownTime": 8,
                  "activeProbability": 12.5, "deactiveProbability": 0.005 })"),
            Info(
                R"({ "type": "Trigger_Attach", "subInfos": ["Defend 3", { "type": "WeakAtk", "activeMaintainTime": 4 }] })"),
        });
  }
};

TEST_F(EffectDescriptionsTest, PlaceholdersAreFilled) {
  // A ratio's plain value is its level / 100, so level 15 gives 0.15, "15%" with the percent
  // format and 15 as ".lv". The percent format drops a leading zero and prints no digit at all for
  // zero: 0.005 becomes ".5%" and an unset time just "%". Sub-effects are reached by ">" or by
  // ".subInfos.".
  const std::pair<const char*, const char*> cases[] = {
      {"{Effect_Atk_Ratio:%} {Effect_Atk_Ratio} {Effect_Atk_Ratio.lv} {Effect_Atk_Ratio:%}", "15% 0.15 15 15%"},
      {"{#fire.val:x} {#fire.time} {#fire.cd} {#fire.activeProb}", "0.1 2.5 8 12.5"},
      {"{#fire.deactiveProb:%} {Effect_Atk_Ratio.time:%}", ".5% %"},
      {"{Effect_Trigger_Attach>Effect_WeakAtk.time} {Effect_Trigger_Attach.subInfos.Effect_Defend}", "4 3"},
      {"{Affix_Weak}, {Affix_Vulnerable}", "Weakened, Vulnerable"},
  };
  for (const auto& [text, filled] : cases) EXPECT_EQ(Fill(text), filled);
}

TEST_F(EffectDescriptionsTest, BadTemplatesThrow) {
  // Defend is refused although Trigger_Attach carries one, because sub-effects are not searched
  // unless the path names them. "Effect_Atk_Rat" shows that the start of a kind's name is not
  // enough.
  for (const char* text : {"{Effect_Defend}", "{Effect_Atk_Rat}", "{Effect_Atk_Ratio.nonsense}", "{Effect_Atk_Ratio",
                           "{Affix_Weak", "{Effect_Trigger_Attach>Effect_Invincible}", "{Effect_Trigger_KillSelf}"}) {
    EXPECT_THROW(Fill(text), std::runtime_error) << text;
  }
}

TEST_F(EffectDescriptionsTest, NumbersAreColouredWithTheirBlanksAndPercentSigns) {
  EXPECT_EQ(EffectManager::GetColorNumberDescription("ATK +15%!", "FF0000"), "ATK +<color=#FF0000>15%</color>!");
  // A blank before a number and a percent sign after it belong to the coloured run, but a decimal
  // point does not, so 2.5 is split into two runs.
  EXPECT_EQ(EffectManager::GetColorNumberDescription("ATK 15 % 2.5", Color{0.f, 1.f, 0.f, 1.f}),
            "ATK<color=#00FF00> 15 %</color><color=#00FF00> 2</color>.<color=#00FF00>5</color>");
}

TEST_F(EffectDescriptionsTest, EveryDefaultDescriptionRendersInEveryLanguage) {
  // These are English texts, so they are compared before the loop switches the language.
  EXPECT_EQ(EffectManager::GetDefaultEffectsDescription({Info(R"("Atk_Ratio 15")"), Info(R"("Defend 4")")}),
            "Attack +15%\nDefence +4");
  for (const LanguageInfo& language : kLanguages) {
    Localization::SetLanguage(language.language);
    int described = 0;
    for (const EffectType kind : EnumValues<EffectType>()) {
      described += !EffectManager::GetDefaultEffectDescription({.type = kind, .level = 7}).empty();
    }
    // Kinds without a default description return an empty text and are not counted. One fixed
    // number for all languages reveals a translation missing in just one of them; it has to change
    // when a kind gains or loses its description.
    EXPECT_EQ(described, 35) << language.name;
  }
}

// Each text with the id of the row that it describes.
std::vector<std::pair<std::string, std::string>> DescriptionsInContent() {
  // The texts are in the language current at the time of the call, so the list must be collected
  // again after each switch.
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& talent : Assets::Load<DataGroup>("design/TalentDataGroup")->GetData<TalentData>()) {
    for (const auto& level : talent->levelList) texts.emplace_back(talent->id, level.GetLocalizedDescription());
  }
  for (const auto& stone : Assets::Load<DataGroup>("design/StoneDataGroup")->GetData<StoneDetail>()) {
    for (const auto& level : stone->levelDatas) {
      for (const auto& text : EffectManager::GetDefaultEffectsDescriptions(level.levelEffects))
        texts.emplace_back(stone->id, text);
      for (const auto& text : StoneSystem::GetRankEffectDescription(level)) texts.emplace_back(stone->id, text);
    }
  }
  for (const TrophyData& trophy : Assets::Load<TrophySetting>("design/TrophySetting")->data) {
    for (const auto& text : EffectManager::GetDefaultEffectsDescriptions(trophy.effects))
      texts.emplace_back(trophy.id, text);
  }
  const auto describeOffers = [&](const auto& group, int topLevel) {
    // Offers are sampled at level 1 and at the group's top level; one that is available at both is
    // listed twice, which does no harm here.
    for (const int level : {1, topLevel}) {
      for (const auto& offer : group.GetDataUsage(level)) {
        texts.emplace_back(offer->GetID(), offer->LocalizedTitle());
        texts.emplace_back(offer->GetID(), offer->LocalizedDescription());
      }
    }
  };
  describeOffers(*Assets::Load<MeditationItemDataGroup>("design/MeditationItemDataGroup_All"), 200);
  const auto shop = Assets::Load<StagePatternShop>("design/stations/shop");
  for (const auto& wares : shop->ItemGroupData) describeOffers(*wares, 50);
  return texts;
}

TEST_F(EffectDescriptionsTest, EveryEffectInTheContentIsDescribedInEveryLanguage) {
  for (const LanguageInfo& language : kLanguages) {
    Localization::SetLanguage(language.language);
    for (const auto& [id, text] : DescriptionsInContent()) EXPECT_NE(text, "") << id << " in " << language.name;
  }
}

}  // namespace
}  // namespace lf
