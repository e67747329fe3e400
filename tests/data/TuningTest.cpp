/*
 * Pins the numbers that balance the game: formulas at their edges, the limits that the shipped
 * assets must respect, text sizes and the slow motion after a hit. Formula tests mostly use
 * default objects, while the slow motion changes the shared setting and runs frames to watch the
 * time scale.
 */
#include <gmock/gmock.h>

#include "data/FormulaParameterData.h"
#include "data/GlobalGameSetting.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using TuningTest = EngineTest;

TEST_F(TuningTest, MeditationPointsBuyItemLevels) {
  const FormulaParameterData formula;
  // Several point counts can share a level, as 3 and 4 both give 4, and from 4000 points on the
  // level stays at 200.
  const std::pair<int, int> cases[] = {{0, 1},     {1, 2},      {2, 3},      {3, 4},      {4, 4},
                                       {6, 5},     {7, 6},      {12, 7},     {23, 10},    {1959, 98},
                                       {1999, 99}, {2000, 100}, {3999, 199}, {4000, 200}, {999999, 200}};
  for (const auto& [points, level] : cases) EXPECT_EQ(formula.GetMeditationItemLevelFormula(points), level) << points;
  // These two lie just outside the accepted range of 0 to 999999.
  EXPECT_THROW(formula.GetMeditationItemLevelFormula(-1), std::out_of_range);
  EXPECT_THROW(formula.GetMeditationItemLevelFormula(1000000), std::out_of_range);
}

TEST_F(TuningTest, EffectLevelsBecomeRates) {
  FormulaParameterData formula;
  // A NaN would fail this comparison, so zero inputs must not end in zero divided by zero.
  EXPECT_EQ(formula.CritRateFormula(0.f, 0.f), 0.f);
  formula.e_atk = 10.f;
  formula.e_crit = 20.f;
  EXPECT_NEAR(formula.CritRateFormula(4.f, 100.f), 0.02f, 1e-6f);
  EXPECT_EQ(formula.MissFormula(150.f), 1.f);
  EXPECT_EQ(formula.DefendFormula(-5.f), 0.f);
  EXPECT_EQ(formula.VulnerableFormula(0.f), 0.f);
  // Vulnerability is a switch: the smallest effect above zero already gives the full ratio.
  EXPECT_EQ(formula.VulnerableFormula(0.001f), GlobalGameSetting::Instance().vulnerableRatio);
}

TEST_F(TuningTest, ShippedTuningLeavesNoEffectOrDivisorAtZero) {
  const auto formula = Assets::Load<FormulaParameterData>("design/FormulaParameterData");
  const GlobalGameSetting& setting = GlobalGameSetting::Instance();
  EXPECT_THAT((std::vector{formula->e_atk, formula->e_crit, formula->e_hp, formula->e_recover, formula->monsterAtkRatio,
                           setting.weakAtkRatio, setting.vulnerableRatio}),
              testing::Each(testing::Gt(0.f)));
  // The player's anchor must lie strictly between the two limits, x being the lower and y the
  // upper.
  EXPECT_LT(setting.controlYLimit.x, setting.playerAnchor.y);
  EXPECT_GT(setting.controlYLimit.y, setting.playerAnchor.y);
}

TEST_F(TuningTest, FloatingTextSizeIsClampedToItsRange) {
  const GlobalGameSetting defaults;
  EXPECT_EQ(defaults.GetFontSizePlayer(NAN, false), 7.f);
  EXPECT_FLOAT_EQ(defaults.GetFontSizePlayer(2.f, true), 12.f);
  EXPECT_EQ(defaults.GetFontSizeStageObject(0.5f, false), 8.5f);
}

TEST_F(TuningTest, SlowMotionRestartsAtEachHitAndEndsAtFullSpeed) {
  GlobalGameSetting& setting = GlobalGameSetting::Instance();
  setting.slowMoBase = 0.f;
  setting.slowMoDuration = 0.5f;
  setting.isTriggerOnKilled = true;
  setting.isTriggerOnNotKilled = false;
  setting.DoSlowMo(false);
  RunFrames();
  EXPECT_EQ(Time::Scale(), 1.f);

  for (int hit = 0; hit < 2; ++hit) {
    setting.DoSlowMo(true);
    // Each hit puts the scale back to 1 at once, also while an earlier slow motion might still
    // run, and the slowing shows from the next frame.
    EXPECT_EQ(Time::Scale(), 1.f);
    RunFrames();
    EXPECT_LT(Time::Scale(), 0.2f);
    RunFrames(20);
  }
  // Counted from the second hit, 1 + 20 + 12 = 33 frames have run by the check below.
  RunFrames(12);
  EXPECT_EQ(Time::Scale(), 1.f);
}

}  // namespace
}  // namespace lf
