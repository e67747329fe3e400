#include "engine/core/BoundedJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace lf {
namespace {

using BoundedJson::Limits;

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(BoundedJson, RefusesTextsTooLongOrTooDeepBeforeParsingThem) {
  struct Case {
    std::string text;
    Limits limits;
    const char* reason;
  };
  const Case refused[] = {
      {Nested(100'000), {}, "nested more than 32 levels deep"},
      {Nested(3), {.maxDepth = 2}, "nested more than 2 levels deep"},
      {std::string(100'000, '{'), {}, "nested more than 32 levels deep"},
      {'"' + std::string(2'000'000, 'x') + '"', {}, "2000002 bytes, more than the 1048576 allowed"},
      {"[1, 2]", {.maxBytes = 5}, "6 bytes, more than the 5 allowed"},
      {"[1, 2", {}, "no JSON"},
      {"", {}, "no JSON"},
      {"[1] // note", {}, "no JSON"},
  };
  for (const Case& c : refused) {
    try {
      BoundedJson::Parse(c.text, c.limits);
      ADD_FAILURE() << Strings::Cut(c.text, 20) << " was read";
    } catch (const BoundedJson::Refused& refusal) {
      EXPECT_STREQ(refusal.what(),
                   (std::string("it ") + (Strings::Contains(c.reason, "bytes") ? "has " : "is ") + c.reason).c_str());
    }
  }
}

TEST(BoundedJson, CountsOnlyTheBracketsOfTheStructure) {
  const std::string brackets(100, '[');
  EXPECT_EQ(BoundedJson::Parse(Nested(32)).dump(), Nested(32));
  EXPECT_EQ(BoundedJson::Parse(R"(["\")" + brackets + R"("])").at(0), "\"" + brackets);
  EXPECT_EQ(BoundedJson::Parse("// " + brackets + "\n/* " + brackets + " */ [1]", {.allowsComments = true}),
            nlohmann::json::array({1}));
  EXPECT_EQ(BoundedJson::ParseOrdered(R"({"b": 1, "a": 2})").begin().key(), "b");
}

TEST(BoundedJson, TryParseLogsWhatItIgnored) {
  EXPECT_EQ(BoundedJson::TryParse("[1]", "the list"), nlohmann::json::array({1}));
  EXPECT_FALSE(BoundedJson::TryParse(Nested(33), "the list"));
}

TEST(Strings, CutEndsBetweenCharactersAndMarksTheCut) {
  EXPECT_EQ(Strings::Cut("abc", 3), "abc");
  EXPECT_EQ(Strings::Cut("abcd", 3), "abc…");
  EXPECT_EQ(Strings::Cut("日本語です", 2), "日本…");
  EXPECT_EQ(Strings::Cut("", 0), "");
  EXPECT_EQ(Strings::Cut("a", 0), "…");
}

}  // namespace
}  // namespace lf
