/*
 * Checks the easing formulas as plain functions first, then the routines that play them over
 * frames. A style is reached by its stored number through Get or EasedLerp, while To and
 * PerlinShaker need a running engine and are stepped with fixed frame times. The shake tests look
 * at the target's position, because each shake adds its offset to whatever position is there and
 * has to take it away again.
 */
#include "engine/animation/Curve.h"
#include "engine/core/Time.h"
#include "foundation/easing/EaseUtility.h"
#include "foundation/easing/PerlinShaker.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using namespace EaseUtility;

TEST(EaseUtility, EveryStyleRunsFromStartToEnd) {
  for (const EaseStyle style : EnumValues<EaseStyle>()) {
    EXPECT_FLOAT_EQ(Get(style)(0, 2, 10, 4), 2.f) << EnumName(style);
    // The arguments are time, start, change and duration, so the end is 2 + 10 = 12. ExpoEaseIn
    // stops a thousandth of the change short, at 11.99.
    EXPECT_FLOAT_EQ(Get(style)(4, 2, 10, 4), style == EaseStyle::ExpoEaseIn ? 11.99f : 12.f) << EnumName(style);
  }
  EXPECT_EQ(Get(EaseStyle{37}), nullptr);
  EXPECT_THROW(EasedLerp(0.f, 1.f, 0.5f, EaseStyle{-1}), std::invalid_argument);
}

TEST(EaseUtility, EachStoredNumberHasItsShape) {
  // At three tenths of the way, a row for each family.
  const std::vector<std::vector<float>> families = {
      {0.3f, 0.3f, 0.3f, 0.3f},       {0.09f, 0.18f, 0.51f},           {0.06938f, 0.68063f, 0.045f},
      {0.04606f, 0.71414f, 0.1f},     {0.027f, 0.657f, 0.108f},        {-0.00391f, 0.875f, 0.02394f},
      {0.00681f, 0.875f, 0.03125f},   {-0.0802f, 0.90713f, -0.07883f}, {0.0081f, 0.7599f, 0.0648f},
      {0.00243f, 0.83193f, 0.03888f}, {0.10899f, 0.45399f, 0.20611f},  {0.00243f, 0.83193f, 0.03888f},
  };
  int number = 0;
  for (const auto& family : families) {
    for (const float value : family) {
      // The row order is the stored order, so a style put in between would shift all that follow.
      // The second row holds 0.3² = 0.09, then the in-out form 2 x 0.09 = 0.18, then 1 - 0.7² =
      // 0.51; the fifth has its out form, 0.657, before its in-out form, 0.108.
      const EaseStyle style{number++};
      EXPECT_NEAR(EasedLerp(0.f, 1.f, 0.3f, style), value, 2e-5f) << EnumName(style);
    }
  }
  // Time past the end is not held back: 1.5 gives 15, beyond the target of 10.
  EXPECT_FLOAT_EQ(EasedLerp(0.f, 10.f, 1.5f, EaseStyle::Linear), 15.f);
}

TEST(EaseUtility, TheAdjustableFormsAgreeWithThePlainOnesAtTheirDefaults) {
  // With a duration of 2, the times 0.4 and 1.3 test both halves of the in-out forms.
  for (const float t : {0.f, 0.4f, 1.3f, 2.f}) {
    EXPECT_NEAR(BackEaseInOutFull(t, 1, 3, 2, 1.70158f), BackEaseInOut(t, 1, 3, 2), 1e-4f);
    EXPECT_NEAR(ElasticEaseInFull(t, 1, 3, 2, 0, 0), ElasticEaseIn(t, 1, 3, 2), 1e-4f);
    EXPECT_NEAR(ElasticEaseOutFull(t, 1, 3, 2, 0, 0), ElasticEaseOut(t, 1, 3, 2), 1e-4f);
    EXPECT_NEAR(ElasticEaseInOutFull(t, 1, 3, 2, 0, 0), ElasticEaseInOut(t, 1, 3, 2), 1e-4f);
  }
}

// EasedLerp returns the curve's own value, 0.25, and not 2.5 between 2 and 4. The scaling form
// takes 4 as the end, so halfway is 3, and a duration of 0 gives the end; CubicBezier takes 4 as
// the change, so halfway is 2 + 2 = 4.
TEST(EaseUtility, CurvesEaseInTheirOwnWays) {
  const Curve ramp = Curve::Between(0.f, 1.f);
  EXPECT_FLOAT_EQ(EasedLerp(2.f, 4.f, 0.25f, ramp), 0.25f);
  EXPECT_FLOAT_EQ(FromScalingAnimationCurve(ramp)(1, 2, 4, 2), 3.f);
  EXPECT_FLOAT_EQ(FromScalingAnimationCurve(ramp)(1, 2, 4, 0), 4.f);
  EXPECT_FLOAT_EQ(CubicBezier(0, 0, 1, 1)(1, 2, 4, 2), 4.f);
}

using EasingTest = EngineTest;

TEST_F(EasingTest, ToReportsEachFrameAndEndsExactly) {
  std::vector<float> values;
  const Callback<float> note{this, [&](float value) { values.push_back(value); }};
  const Callback<> noteEnd{this, [&] { values.push_back(-1.f); }};
  StartRoutineFor(this, To(0.f, 8.f, 1.f, EaseStyle::Linear, note, noteEnd));
  for (int i = 0; i < 6; ++i) engine->RunFrame(0.25f);
  EXPECT_EQ(values, (std::vector<float>{0, 2, 4, 6, 8, -1}));

  values.clear();
  // Without a duration the end value and the end call both come before StartRoutineFor returns,
  // and no running routine is left.
  EXPECT_FALSE(StartRoutineFor(this, To(0.f, 8.f, 0.f, EaseStyle::Linear, note, noteEnd)));
  EXPECT_EQ(values, (std::vector<float>{8, -1}));
}

class PerlinShakerTest : public EngineTest {
 protected:
  RoutineHandle Shake(float duration, bool ignoresTimeScale = false) {
    return PerlinShaker::ShakePosition(target, {1, 1, 0}, duration, 20.f, false, ignoresTimeScale);
  }

  Transform& target = SceneObject::Create("Camera")->GetTransform();
};

TEST_F(PerlinShakerTest, ShakesAddUpAndEachTakesItsOffsetBack) {
  EXPECT_FALSE(Shake(0.f));
  Shake(0.5f);
  const RoutineHandle stopped = Shake(5.f);
  RunSeconds(0.1f);
  EXPECT_GT(Length(target.Position()), 0.01f);
  EXPECT_EQ(target.Position().z, 0.f);

  // Moving the target in mid-shake must survive: once both offsets are taken back, exactly these 3
  // units remain.
  target.SetPosition(target.Position() + Vec3(3, 0, 0));
  stopped.Stop();
  RunSeconds(0.5f);
  EXPECT_NEAR(Distance(target.Position(), Vec3(3, 0, 0)), 0.f, 1e-4f);
}

TEST_F(PerlinShakerTest, OnlyAShakeOnRealTimeEndsWhileTimeStands) {
  Time::SetScale(0.f);
  const RoutineHandle real = Shake(0.2f, true);
  const RoutineHandle scaled = Shake(0.2f);
  RunSeconds(0.3f);
  EXPECT_TRUE(real.IsDone());
  EXPECT_FALSE(scaled.IsDone());
  // The scaled shake would never end by itself at a time scale of 0; losing its target ends it.
  Destroy(&target.Object());
  RunFrames(2);
  EXPECT_TRUE(scaled.IsDone());
}

TEST_F(PerlinShakerTest, ALongLastFrameDoesNotFlingTheTarget) {
  Shake(0.05f);
  // One frame five times as long as the shake goes straight past its end, and still no offset may
  // remain.
  engine->RunFrame(0.25f);
  EXPECT_NEAR(Length(target.Position()), 0.f, 1e-4f);
}

}  // namespace
}  // namespace lf
