/*
 * Opens the screens on which a hero and his stones grow and checks what they show, refuse and
 * charge. The tests set levels, stones and currencies directly through the managers, reach the
 * screens by taps, and then compare texts, buttons and balances. Two of them go on to start a run
 * and hold the screen's numbers against the real hero, so both have to apply the same effects.
 * Others repeat a confirmation while it is being handled, to show that it pays or charges once.
 * The tests without the fixture need no game at all, as they call formatting and stepping code
 * alone.
 */
#include "economy/currency/CurrencyManager.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "foundation/ReferenceLinker.h"
#include "persistence/GameDataManager.h"
#include "progression/stones/StoneSystem.h"
#include "progression/trophies/TrophyManager.h"
#include "screens/run_and_progress/characters/UI_CharacterInfoValueList.h"
#include "screens/run_and_progress/characters/UI_CharacterLevelUpBar.h"
#include "screens/run_and_progress/home/UI_ConfirmFightWindow.h"
#include "screens/run_and_progress/stones/ShardExchange.h"
#include "screens/run_and_progress/stones/StoneRankScreens.h"
#include "screens/run_and_progress/stones/UI_StoneBox.h"
#include "screens/run_and_progress/stones/UI_StoneInfo.h"
#include "support/RunTest.h"
#include "view/PageShortcuts.h"
#include "view/ViewController.h"

namespace lf {
namespace {

using Stats = CharacterInfoViewManager;

class GrowthScreensTest : public RunTest {
 protected:
  using enum CurrencyType;

  GrowthScreensTest() { Boot(5); }

  static int Held(CurrencyType kind) { return CurrencyManager::Instance().GetCurrency(kind)->amount; }
  static void Pay(CurrencyType kind, int amount) { CurrencyManager::Instance().AddCurrency(kind, amount, "Test"); }
  static void Install(const std::string& id) { StoneSystem::Instance().runtimeStoneInstallSlotData.InstallStone(id); }

  static std::shared_ptr<StoneStatus> Own(const std::string& id, int level) {
    const auto stone = StoneSystem::Instance().GetStoneById(id);
    stone->LevelUpgradeWithoutResource(level);
    return stone;
  }

  UI_StoneInfo& OpenInfo(const std::shared_ptr<StoneStatus>& stone) {
    UI_StoneBox::ShowStoneInfo(stone);
    // EXPECT instead of ASSERT, because a failing ASSERT returns without a value, which a function
    // that returns a reference cannot do.
    EXPECT_TRUE(Reaches("StoneInfo"));
    return InjectedScreen<UI_StoneInfo>();
  }
};

TEST_F(GrowthScreensTest, StatRowsAgreeWithTheHeroOfTheNextRun) {
  GameDataManager::ForceSetCharacterLevel("C00", 20);
  // Stones and trophies have to be in place before the rows are computed and before the run
  // starts, so that both see the same growth.
  for (const char* id : {"S01", "S02"}) Install(Own(id, 15)->id);
  for (const TrophyData& trophy : TrophySetting::Instance().GetData()) TrophyManager::Instance().ActiveTrophy(&trophy);
  using enum CharacterInfoValueDisplayMethod;
  // The flags name the sources that are added up. Leaving out one that the run applies would make
  // the sums below disagree.
  const Stats::Rows rows = Stats::Instance().FreshInfoValueWithMethod(CharBase | Talent | StoneInstalled | Trophy);

  StartRun();
  // The rows are rounded.
  EXPECT_NEAR(Stats::SumFormula(rows[0]), TheHero().GetAtk(), 1);
  EXPECT_NEAR(Stats::SumFormula(rows[1]), TheHero().GetHp(), 1);
  // The critical row is a rating, which the run turns into a chance.
  const auto sum = [](EffectType kind) { return EffectManager::Instance().GetEffectSum(TheHero(), kind); };
  EXPECT_FLOAT_EQ(rows[2].valueConst, sum(EffectType::CritRate_Constant));
  EXPECT_NEAR(Stats::SumFormula(rows[3]), TheHero().GetRecover(), 1);
}

TEST_F(GrowthScreensTest, ATalentRowsArrowPointsUpOnlyWhileItsDescriptionIsOut) {
  Tap("NavCharacter");
  ASSERT_TRUE(Reaches("CharacterInfoPower"));
  const UiFlip& arrow = *Scenes::FindObject("talent")->Find("btn/Fold")->GetComponent<UiFlip>();
  // The third tap shows that the row opens again after it was closed, and that the arrow does not
  // just turn once.
  for (const bool isOut : {true, false, true}) {
    Tap("talent/btn");
    Settle();
    EXPECT_EQ(Scenes::FindObject("talent")->Find("DesContainer")->IsActiveSelf(), isOut);
    EXPECT_EQ(arrow.IsVertical(), isOut);
  }
}

TEST_F(GrowthScreensTest, AtTheLastLevelTheBarRefusesAndLeavesCostsAndLimitAsTheyWere) {
  // The purse is filled first, so that a refusal cannot come from missing money.
  Pay(Coin, 10'000'000);
  Pay(HeroMedal, 10'000);
  GameDataManager::ForceSetCharacterLevel("C00", 150);
  Tap("NavCharacter");
  ASSERT_TRUE(Reaches("CharacterInfoPower"));
  UI_CharacterLevelUpBar& bar = *Ref(Scenes::FindComponent<UI_CharacterLevelUpBar>());
  const auto isShown = [&](const char* name) { return bar.Object().Find(name)->IsActiveSelf(); };
  const Button& action = *bar.actionButton;
  struct Moment {
    const char* card;
    bool costs, isOffered;
  };
  // A locked character for sale hides the costs and offers itself; back at the last level they stay hidden.
  const Moment moments[] = {
      {nullptr, true, false}, {"C02/Pose/Button", false, true}, {"C00/Pose/Button", false, false}};
  for (const auto [card, costs, isOffered] : moments) {
    // The first moment has no card to tap: it looks at the bar as the page opens it.
    if (card) Tap(card);
    Settle();
    SCOPED_TRACE(card ? card : "first show");
    EXPECT_EQ(isShown("CurrencyContainer"), costs);
    EXPECT_FALSE(isShown("LevellimitTip"));
    EXPECT_EQ(action.IsInteractable(), isOffered);
  }
}

// Wick at level 10 with these stones has 216 health and 3 % more: 222.48, which the run makes 223.
TEST_F(GrowthScreensTest, TheConfirmationShowsTheHealthTheRunStartsWith) {
  GameDataManager::ForceSetCharacterLevel("C00", 10);
  for (const auto& [id, level] : {std::pair{"S09", 3}, {"S07", 1}, {"S19", 1}}) Install(Own(id, level)->id);
  Tap("BtnE");
  ASSERT_TRUE(Reaches("ConfirmFight"));
  const auto rows = Scenes::FindObject("Values")->GetComponentsInChildren<ReferenceLinker>();
  ASSERT_EQ(rows.size(), 4u);
  // The text is copied now, because the page is left before the hero it has to match exists.
  const std::string shown = rows[1]->Require<Text>("Value1").GetText();

  // The stones' blocker and the tiles' armour marks stay hidden, whatever showed them.
  SceneObject& stones = *Scenes::FindObject("StoneGroup");
  // The marks are switched on by hand, so that the refresh has something to hide; if they were
  // hidden from the start the checks would pass without it.
  stones.Find("Block")->SetActive(true);
  const auto tiles = stones.GetComponentsInChildren<UI_StoneBox>();
  ASSERT_EQ(tiles.size(), 3u);
  for (const UI_StoneBox* tile : tiles) tile->Object().Find("Button/Armor")->SetActive(true);
  ViewController::Instance().GetInjectionInstance<UI_ConfirmFightWindow>()->RefreshView();
  EXPECT_FALSE(stones.Find("Block")->IsActiveSelf());
  // The tiles are looked up again, as a refresh may have replaced them and the pointers from
  // before would then be stale.
  for (const UI_StoneBox* tile : stones.GetComponentsInChildren<UI_StoneBox>()) {
    EXPECT_FALSE(tile->showAromor);
    EXPECT_TRUE(tile->showLevel);
    EXPECT_FALSE(tile->Object().Find("Button/Armor")->IsActiveSelf());
  }

  Tap("BtnGo");
  // The run takes some frames to start, so the wait covers both the hero's arrival and the filling
  // of his health.
  ASSERT_TRUE(RunUntil([] { return Controller().hero && TheHero().CurrentHp() > 0.f; }));
  EXPECT_EQ(shown, std::to_string(RoundToInt(TheHero().CurrentHp())));
}

TEST_F(GrowthScreensTest, PreviewsMarkTheRowsThatChange) {
  using enum Stats::InfoValueViewDisplayType;
  const Stats::Effects attack = {{.type = EffectType::Atk_Constant, .level = 10}};
  const Stats::Effects health = {{.type = EffectType::Hp_Constant, .level = 10}};
  // The first list is what there is, the second what is added to it. Attack stays as it was, and
  // health rises from 0 and is highlighted.
  const Stats::Rows added = Stats::Instance().GetInfoValueDataWithAdditveEffects(attack, health);
  EXPECT_EQ(added[0].displayType, Normal);
  EXPECT_EQ(added[1].displayType, Highlight);
  EXPECT_EQ(added[1].originValueConst, 0.f);
  // Here the second list takes the place of the first: attack is lost, which darkens its row, and
  // health is gained.
  const Stats::Rows compared = Stats::Instance().GetInfoValueDataWithCompareEffects(attack, health);
  EXPECT_EQ(compared[0].displayType, Dark);
  EXPECT_EQ(compared[1].displayType, Highlight);
}

TEST(StatListTest, RowsArePrintedByTheirFormat) {
  using enum CharacterInfoValueDisplayFormat;
  // Some rows sit on an edge. 10 with 25 % more is 12.5 and prints as 12, while the step from 24
  // to 27 is 12.5 % and prints as 13. With an origin of 0 there is no ratio to give, so the plain
  // difference is shown, and -1 in both values stands for unknown.
  const struct {
    CharacterInfoValueDisplayFormat format;
    float constant, ratio, origin;
    const char* printed;
  } cases[] = {{Const_Ratio, 120, 0.15f, 0, "120(+15%)"},
               {Const_Ratio, 0, 0.2f, 0, "(+20%)"},
               {SumValue, 10, 0.25f, 0, "12"},
               {SumValue, -1, -1, 0, "???"},
               {SumValue_Diff, 120, 0, 100, "120(+20)"},
               {SumValue_Diff, 100, 0, 100, "100"},
               {sumValue_Diff_Ratio, 27, 0, 24, "27(+13%)"},
               {sumValue_Diff_Ratio, 5, 0, 0, "5(+5)"}};
  UI_CharacterInfoValueList list;
  for (const auto& c : cases) {
    list.format = c.format;
    const auto texts = list.ValueFormat({"", nullptr, c.constant, c.ratio, c.origin});
    // The second part is optional and counts as empty when a row has no difference to show.
    EXPECT_EQ(texts.first + texts.second.value_or(""), c.printed);
  }
}

TEST_F(GrowthScreensTest, DetailRefusesWithoutDustOrSlotAndAtTheLastLevel) {
  // These three fill the slots, so that the fourth stone meets both obstacles at once: no slot to
  // go into and no dust for its level.
  for (const char* id : {"S01", "S02", "S03"}) Install(Own(id, 1)->id);
  UI_StoneInfo& info = OpenInfo(Own("S04", 1));
  EXPECT_TRUE(Shows("No free slot"));
  EXPECT_FALSE(info.EquipBtn->IsInteractable());
  EXPECT_FALSE(info.LevelUpBtn->IsInteractable());
  Tap("Close");
  Settle();

  // With plenty of dust, the last level is the only reason left to refuse.
  Pay(StarDust, 1000000);
  OpenInfo(Own("S04", info.stone->MaxLevel()));
  EXPECT_TRUE(Shows("Max level"));
  EXPECT_FALSE(info.LevelUpBtn->IsInteractable());
}

TEST_F(GrowthScreensTest, HammeringConfirmRaisesOneStarAndLeavesTheButtonAlive) {
  Pay(StarDust, 5000);
  Pay(Stone01, 100);
  UI_StoneInfo& info = OpenInfo(Own("S01", 20));
  Tap("LevelUpBtn");
  ASSERT_TRUE(Reaches("StoneRankUp"));
  // The button is clicked directly once a frame, so clicks also arrive while the first is still
  // being handled or the window is closing.
  for (int frame = 0; frame < 6; ++frame) {
    InjectedScreen<UI_StoneRankUp>().LevelUpBtn->Click();
    RunFrames(1);
  }
  ASSERT_TRUE(Reaches("StoneInfo"));
  EXPECT_EQ(info.stone->currentLevel, 21);
  // One star costs 30 of the 100 pieces; paying for a second would leave 40.
  EXPECT_EQ(Held(Stone01), 70);
  EXPECT_TRUE(info.LevelUpBtn->IsInteractable());
}

TEST_F(GrowthScreensTest, ShardPrizeIsPaidOnceToThePickedStone) {
  Own("S02", 1);
  Pay(Stone02, 10);
  int completions = 0;
  // The 30 shards on offer come on top of the 10 already held, which is why the confirmation shows
  // 40 of the 20 needed.
  InjectedScreen<UI_ChromaticShardSelectWindow>().Show(30, {Owner::Forever(), [&](bool) { ++completions; }});
  ASSERT_TRUE(Reaches("ChromaticShardWindow"));
  Tap("tile/Button");
  ASSERT_TRUE(Reaches("ChromaticShardConfirm"));
  EXPECT_TRUE(Shows("40/20"));
  Tap("Confirm");
  // The second confirmation goes straight to the screen, past the button, and must neither pay
  // again nor report a second completion.
  InjectedScreen<UI_ChromaticShardConfirm>().Confirm();
  RunSeconds(1.f);
  EXPECT_EQ(Held(Stone02), 40);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(ViewController::Instance().IsOverPageStateLive("ChromaticShard"));
}

TEST(UniversalPieceStepperTest, StepsGrowWithTheAmount) {
  const int ladder[] = {1, 2, 3, 4, 5, 10, 15, 20, 40, 60};
  for (size_t i = 1; i < std::size(ladder); ++i) {
    // The function returns the new amount, not the size of the step. Upwards it goes by 1 as far
    // as 5, by 5 as far as 20 and by 20 after that, and each step down has to undo the step up.
    EXPECT_EQ(UI_UniversalPieceBox::GetChangeAmount(ladder[i - 1], true), ladder[i]);
    EXPECT_EQ(UI_UniversalPieceBox::GetChangeAmount(ladder[i], false), ladder[i - 1]);
  }
  // An amount between two rungs, such as 30, goes down to the rung below it and not by a full step
  // of 20.
  EXPECT_EQ(UI_UniversalPieceBox::GetChangeAmount(30, false), 20);
}

}  // namespace
}  // namespace lf
