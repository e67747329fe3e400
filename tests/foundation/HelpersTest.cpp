/*
 * Covers small helpers that share no state: weighted draws, shuffles, flags, a bounded stack,
 * angles, Base64 and chained node calls. The random ones run on the engine fixture and are judged
 * by counts or by the set of results, not by single draws. The others compare exact values and pin
 * down what empty or malformed input gives.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "foundation/Utility.h"
#include "foundation/helpers/FixedSizeStack.h"
#include "foundation/helpers/FlagsHelper.h"
#include "foundation/helpers/MathExtensions.h"
#include "foundation/helpers/RandomHelpers.h"
#include "foundation/helpers/UIElementExtensions.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using RandomHelpersTest = EngineTest;
using QVRandomExtensions::RandomIndexByWeight;

TEST_F(RandomHelpersTest, IndicesAreDrawnInProportionToTheirWeights) {
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[RandomIndexByWeight({0, 3, 0, 1})];
  // The two sums to 4000 only if an index of weight 0 is never drawn. Index 3 has one part in
  // four, so about 1000.
  EXPECT_EQ(counts[1] + counts[3], 4000);
  EXPECT_NEAR(counts[3], 1000, 100);
  EXPECT_EQ(RandomIndexByWeight({}), -1);
  EXPECT_EQ(RandomIndexByWeight({0, 0}), -1);
}

TEST_F(RandomHelpersTest, DrawnItemsLoseTheirWeightInTheCallersList) {
  using Weighted = std::vector<std::pair<char, int>>;
  Weighted items{{'A', 5}, {'B', 0}};
  // Two are asked for, but after A is drawn no weight is left, so one item comes back. The zero
  // written to A stays in the caller's list, and a second draw from it would find nothing.
  EXPECT_EQ(QVRandomExtensions::RandomItemByWeight(items, 2), std::vector{'A'});
  EXPECT_EQ(items, (Weighted{{'A', 0}, {'B', 0}}));
}

TEST_F(RandomHelpersTest, ShuffleReachesEveryOrder) {
  std::set<std::string> orders;
  // Six orders are possible, and 200 tries make it practically impossible to miss one in a fair
  // shuffle.
  for (int i = 0; i < 200; ++i) {
    std::string order = "abc";
    ArrayUtilitys::Shuffle(order);
    orders.insert(order);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(RandomHelpersTest, ShuffleByStringCountsSixteenBitCharacters) {
  std::string order = "abc";
  ExpectError("Key's length must more then oriArray's length");
  // The key is six bytes long in UTF-8 but only two characters, too few for three items, so the
  // order stays as it was.
  ArrayUtilitys::ShuffleByString(order, "燈火");
  EXPECT_EQ(order, "abc");
  // Swapping places 0, 1 and 2 in turn with places 1, 2 and 0 leads from abc through bac and bca
  // to acb.
  ArrayUtilitys::ShuffleByString(order, "\u0100\u0101\u0102");  // 1, 2 and 0 modulo 3
  EXPECT_EQ(order, "acb");
}

TEST_F(RandomHelpersTest, RandomTextsAreMadeOfWholeCharacters) {
  const std::string hex = StringUtilitys::GetRandomString(40);
  EXPECT_EQ(hex.size(), 40u);
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), hex.npos);
  // The character takes three bytes; drawing single bytes would give broken text.
  EXPECT_EQ(StringUtilitys::Random("燈", 2), "燈燈");
}

TEST(FlagsHelper, AnyCommonBitCountsAsSet) {
  enum class Bits {};
  EXPECT_TRUE(FlagsHelper::IsSet(Bits{2}, Bits{6}));
  EXPECT_FALSE(FlagsHelper::IsSet(Bits{4}, Bits{1}));
  Bits bits{6};
  FlagsHelper::SetValue(bits, Bits{1}, true);
  // 6 with bit 1 added is 7; clearing 12 takes out the 4 and leaves 3, and the 8 that was not set
  // does no harm.
  FlagsHelper::SetValue(bits, Bits{12}, false);
  EXPECT_EQ(bits, Bits{3});
}

TEST(FixedSizeStack, ForgetsTheOldest) {
  FixedSizeStack<int> stack(2);
  for (int value : {1, 2, 3}) stack.Push(value);
  // With room for two, the third push drops the 1, and iteration starts at the newest.
  EXPECT_EQ(std::vector(stack.begin(), stack.end()), (std::vector{3, 2}));
  EXPECT_FALSE(stack.Contains(1));
  EXPECT_EQ(stack.Pop(), 3);
  EXPECT_TRUE(stack.IsTop(2));
  stack.Clear();
  // IsTop answers false on an empty stack, while Pop throws.
  EXPECT_FALSE(stack.IsTop(2));
  EXPECT_THROW(stack.Pop(), std::logic_error);
}

TEST(Vector2Extension, AnglesRunCounterClockwise) {
  using namespace Vector2Extension;
  // Angles run from 0 up to 360, so straight down is 270 and not -90. The zero vector has no
  // direction and gives 0.
  EXPECT_NEAR(ToAngle({0, -1}), 270.f, 1e-3f);
  EXPECT_EQ(ToAngle({0, 0}), 0.f);
  EXPECT_NEAR(ToAngle(Rotate(FromAngle(30.f) * 5.f, 100.f)), 130.f, 1e-3f);
}

TEST(Utility, Base64RoundTripsAndRefusesMalformedText) {
  const std::pair<const char*, const char*> cases[] = {{"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"燈", "54eI"}};
  for (const auto& [text, encoded] : cases) {
    EXPECT_EQ(Utility::Base64Encode(text), encoded);
    EXPECT_EQ(Utility::Base64Decode(encoded), text);
  }
  // Line breaks are skipped, and padding may only stand at the very end: the bad texts lack it,
  // have data after it, consist of it or hold a foreign character.
  EXPECT_EQ(Utility::Base64Decode("54eI\r\nYQ=="), "燈a");
  for (const char* bad : {"YQ", "Y*I=", "YQ==YQ==", "YQ=a", "===="}) {
    EXPECT_THROW(Utility::Base64Decode(bad), std::invalid_argument) << bad;
  }
}

TEST(Utility, BytesThatAreNoTextGiveTheEmptyText) {
  EXPECT_EQ(Utility::BytesToString("燈"), "燈");
  // One bad byte empties the whole text; the valid a before it is not kept.
  EXPECT_EQ(Utility::BytesToString("a\xFF"), "");
}

TEST(UIElementExtensions, CallsChainOnOneNode) {
  struct Node {
    std::vector<int> children;
    std::vector<std::string> classList;
  } node;
  using namespace UIElementExtensions;
  // The calls must hand on the same node by reference, or the row class and the numbers would land
  // on a copy. Add takes values as well as a function that returns a list, and an empty action is
  // skipped.
  Action(AddClass(Add(Add(node, 1, 2), [] { return std::vector{3, 4}; }), "row"), {});
  Action(node, [](Node& same) { same.children.push_back(5); });
  EXPECT_EQ(node.children, (std::vector{1, 2, 3, 4, 5}));
  EXPECT_EQ(node.classList, std::vector<std::string>{"row"});
}

}  // namespace
}  // namespace lf
