/*
 * Checks easing shapes, key search, curves, gradients and paths as plain functions, without an
 * engine. The expected values can be worked out by hand, and the edges get the same care as the
 * middle: times before the first key and after the last, keys that share a time, infinity and NaN.
 */
#include "engine/animation/Curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/KeySearch.h"
#include "engine/assets/ContentNode.h"

namespace lf {
namespace {

TEST(Ease, EveryShapeRunsFromZeroToOneWithoutAJump) {
  // Stops before Step, which jumps by design and would fail the check for smoothness.
  for (int i = 0; i < static_cast<int>(Ease::Step); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(Eased(ease, -1.f), 0.f);
    EXPECT_EQ(Eased(ease, 1.f), 1.f);
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.05f) << EnumName(ease);
    }
  }
}

// Worked from the formulas: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, InOutQuart at 0.25 is 8 * 0.25^4
// = 0.03125, and OutCirc at 0.4 is the root of 1 - 0.6^2, which is 0.8.
TEST(Ease, ShapesHaveTheirKnownValues) {
  const struct {
    Ease ease;
    float progress, expected;
  } cases[] = {{Ease::InQuad, 0.5f, 0.25f},         {Ease::OutCubic, 0.5f, 0.875f},
               {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::OutSine, 1.f / 3.f, 0.5f},
               {Ease::OutExpo, 0.1f, 0.5f},         {Ease::OutCirc, 0.4f, 0.8f},
               {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::OutBounce, 1 / 2.75f, 1.f},
               {Ease::OutElastic, 0.3f, 0.875f},    {Ease::Step, 0.99f, 0.f}};
  for (const auto& c : cases) EXPECT_NEAR(Eased(c.ease, c.progress), c.expected, 1e-5f) << EnumName(c.ease);
}

// A pose searches each track from where the last frame's search ended; from anywhere, it must land where a search of
// the whole list lands, ties and NaN included.
TEST(KeySearch, ASearchFromTheLastPlaceFindsWhatASearchOfAllFinds) {
  struct Key {
    float time;
  };
  const std::vector<Key> keys{{0.f}, {0.25f}, {0.25f}, {0.5f}, {1.f}};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const float at : {-1.f, 0.f, 0.1f, 0.25f, 0.3f, 0.5f, 0.99f, 1.f, 2.f, nan}) {
    const KeyStretch<Key> whole = FindStretch(keys, &Key::time, at);
    // Goes one past the end of the list too, since a place remembered from a longer list may lie
    // outside this one.
    for (uint32_t start = 0; start <= keys.size() + 1; ++start) {
      uint32_t next = start;
      const KeyStretch<Key> found = FindStretchFrom(keys.data(), keys.size(), &Key::time, at, next);
      EXPECT_EQ(&found.from, &whole.from) << at << " from " << start;
      EXPECT_EQ(&found.to, &whole.to) << at << " from " << start;
      // NaN is not equal to itself, so this also demands a real number as the progress when the
      // time is NaN.
      EXPECT_EQ(found.progress, whole.progress) << at << " from " << start;
      uint32_t again = next;
      FindStretchFrom(keys.data(), keys.size(), &Key::time, at, again);
      EXPECT_EQ(again, next) << "a second search at the same time stays put";
    }
  }
}

TEST(Curve, EasesIntoEachKeyAndStaysLevelOutside) {
  const Curve curve{{1.f, 10.f}, {3.f, 20.f}, {5.f, 0.f, Ease::InQuad}};
  EXPECT_FLOAT_EQ(curve.Evaluate(-4.f), 10.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.f), 15.f);
  // The ease belongs to the key being approached. Halfway from 3 to 5, InQuad gives a quarter of
  // the way from 20 to 0, which is 15.
  EXPECT_FLOAT_EQ(curve.Evaluate(4.f), 15.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 0.f);
  // NaN ends at the last key's value, as infinity does, and does not spread into the result.
  EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.f);
}

TEST(Curve, HasShortNotations) {
  // A lone ease runs from 0 to 1, so InQuad gives 0.25 * 0.25 = 0.0625. Bare numbers are spread
  // evenly, so 0.25 is halfway to the 8 at 0.5.
  const std::pair<const char*, float> valuesAtAQuarter[] = {
      {"3", 3.f}, {R"("InQuad")", 0.0625f}, {"[0, 8, 0]", 4.f}, {R"([[0, 0], [0.5, 8, "InQuad"]])", 2.f}};
  for (const auto& [json, expected] : valuesAtAQuarter) {
    EXPECT_EQ(Curve::Read(ContentNode::Parse(json, "curve")).Evaluate(0.25f), expected) << json;
  }
  // A key with a time but no value is refused.
  EXPECT_THROW(Curve::Read(ContentNode::Parse("[[1]]", "curve")), ContentError);
  // The second colour sits at time 2, so 0.5 is a quarter of the way from black to white.
  EXPECT_EQ(Gradient::Read(ContentNode::Parse(R"(["#000", [2, "#fff"]])", "gradient")).Evaluate(0.5f).g, 0.25f);
}

TEST(Path, IsWalkedAtAnEvenSpeedHoweverItsPointsAreSpaced) {
  const Path path({{0, 0, 0}, {2, 0, 0}, {6, 0, 0}});
  EXPECT_NEAR(path.Length(), 6.f, 1e-3f);
  // Half of the length of 6 is 3. Going by the count of points would give the middle one, at 2.
  EXPECT_NEAR(path.PointAt(0.5f).x, 3.f, 1e-3f);
  EXPECT_EQ(path.PointAt(7.f), Vec3(6, 0, 0));
}

}  // namespace
}  // namespace lf
