#include "engine/core/BoundedJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/BoundedJsonAs.h"
#include "engine/core/Strings.h"

namespace lf {
namespace {

using BoundedJson::Limits;

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string NestedObjects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"a":)";
  return text + "1" + std::string(depth, '}');
}

TEST(BoundedJson, RefusesTextsTooLongOrTooDeep) {
  struct Case {
    std::string text;
    Limits limits;
    const char* reason;
  };
  const Case refused[] = {
      {Nested(100'000), {}, "nested more than 32 levels deep"},
      {Nested(3), {.maxDepth = 2}, "nested more than 2 levels deep"},
      {NestedObjects(100'000), {}, "nested more than 32 levels deep"},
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

// Every list, object and value counts, as each costs memory of its own.
TEST(BoundedJson, RefusesTextsOfTooManyValues) {
  EXPECT_EQ(BoundedJson::Parse(R"({"a": [1, 2]})", {.maxValues = 4}), nlohmann::json::parse(R"({"a": [1, 2]})"));
  for (const char* text : {R"({"a": [1, 2, 3]})", R"({"a": [1, 2], "b": {}})"}) {
    EXPECT_THROW(
        {
          try {
            BoundedJson::Parse(text, {.maxValues = 4});
          } catch (const BoundedJson::Refused& refusal) {
            EXPECT_STREQ(refusal.what(), "it holds more than 4 values");
            throw;
          }
        },
        BoundedJson::Refused)
        << text;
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

// A comment ends where the parser ends it, so no line end that the parser takes can hide brackets from the bound.
TEST(BoundedJson, CommentsEndWhereTheParserEndsThem) {
  const std::string deep = Nested(100'000);
  const std::string tooDeep[] = {
      R"({"YControl": //)"
      "\r" +
          deep + "\n}",
      R"({"YControl": //)" + std::string(1, '\0') + deep + "\n}",
      "// a file with carriage returns alone\r[1,\r" + deep + "]\r",
      "/* a closed comment */ " + deep,
  };
  for (const std::string& text : tooDeep) {
    for (const bool isOrdered : {false, true}) {
      try {
        isOrdered ? (void)BoundedJson::ParseOrdered(text, {.allowsComments = true})
                  : (void)BoundedJson::Parse(text, {.allowsComments = true});
        ADD_FAILURE() << Strings::Cut(text, 20) << " was read";
      } catch (const BoundedJson::Refused& refusal) {
        EXPECT_STREQ(refusal.what(), "it is nested more than 32 levels deep");
      }
    }
  }

  const std::string hidden(100, '[');
  const std::pair<std::string, nlohmann::json> read[] = {
      {"[1, // " + hidden + "\r2]", nlohmann::json::array({1, 2})},
      {"[1, // " + hidden + std::string(1, '\0') + "2]", nlohmann::json::array({1, 2})},
      {"[1] // " + hidden, nlohmann::json::array({1})},
      {"[1, /* " + hidden + " \n */ 2]", nlohmann::json::array({1, 2})},
  };
  for (const auto& [text, value] : read) EXPECT_EQ(BoundedJson::Parse(text, {.allowsComments = true}), value);

  for (const std::string& text : std::vector<std::string>{"[1] /* " + hidden, "[1] /", "[1] /* *"}) {
    EXPECT_THROW(BoundedJson::Parse(text, {.allowsComments = true}), BoundedJson::Refused) << text;
  }
}

nlohmann::json TooLarge(const std::string& text) {
  return nlohmann::json::binary({text.begin(), text.end()}, BoundedJson::kTooLargeSubtype);
}

// A number too large for the type read stands as a value of its own in its place, which no reader takes for a number
// or for null, and the rest is read; strings and comments that hold one are read as ever.
TEST(BoundedJson, ANumberTooLargeIsAValueOfItsOwnAndTheRestIsRead) {
  using Json = nlohmann::json;
  const std::string digits400 = "1" + std::string(400, '0');
  const std::pair<std::string, Json> read[] = {
      {"[1e400, 2]", Json::array({TooLarge("1e400"), 2})},
      {"-1E+400", TooLarge("-1E+400")},
      {"[null, " + digits400 + ", null]", Json::array({nullptr, TooLarge(digits400), nullptr})},
      {R"({"a": {"b": [-1e400]}, "c": "1e400", "d": 1e308, "e": 18446744073709551616})",
       {{"a", {{"b", Json::array({TooLarge("-1e400")})}}},
        {"c", "1e400"},
        {"d", 1e308},
        {"e", 18446744073709551616.0}}},
      {"// 1e400\n[\"\\\" 1e400\", /* 1e400 */ 1e400] // 1e400", Json::array({"\" 1e400", TooLarge("1e400")})},
  };
  for (const auto& [text, value] : read) {
    SCOPED_TRACE(text);
    const Json got = BoundedJson::Parse(text, {.allowsComments = true});
    EXPECT_EQ(got, value);
    // Written back as it was written, so that a reader of the text finds it too.
    EXPECT_EQ(BoundedJson::Parse(BoundedJson::Dump(got)), got);
    const auto ordered = BoundedJson::ParseOrdered(text, {.allowsComments = true});
    EXPECT_EQ(BoundedJson::ParseOrdered(BoundedJson::Dump(ordered)), ordered);
  }
  EXPECT_TRUE(BoundedJson::IsTooLarge(BoundedJson::Parse("1e400")));
  EXPECT_FALSE(BoundedJson::IsTooLarge(BoundedJson::Parse("null")));
  EXPECT_EQ(BoundedJson::TooLargeText(BoundedJson::Parse("1e400")), "1e400");

  // What is no JSON but for its numbers stays no JSON, and the limits still hold.
  for (const std::string& text : {std::string("[01e400]"), std::string("[1e400 1]"), std::string("[1e400x]"),
                                  std::string("[1e400"), std::string("[1e400, nul]"), std::string("[1e400] /")}) {
    EXPECT_THROW(BoundedJson::Parse(text, {.allowsComments = true}), BoundedJson::Refused) << text;
  }
  EXPECT_THROW(BoundedJson::Parse("[1e400, " + Nested(40) + "]"), BoundedJson::Refused);
  EXPECT_THROW(BoundedJson::Parse("[1e400, 1, 2]", {.maxValues = 3}), BoundedJson::Refused);
}

// Each number too large is held with its text until the value is built, at several times its bytes: a text of many of
// them is refused once they are more than the values allowed, before the rest are found and held.
TEST(BoundedJson, NumbersTooLargeAreNoMoreThanTheValuesAllowed) {
  struct Case {
    size_t numbers;
    size_t maxValues;
    bool isRefused;
  };
  for (const auto& [numbers, maxValues, isRefused] :
       {Case{3, 3, false}, Case{4, 3, true}, Case{200'000, 1'000, true}, Case{1, SIZE_MAX, false}}) {
    SCOPED_TRACE(Format("{} numbers, {} values allowed", numbers, maxValues));
    std::string text = "[";
    for (size_t number = 0; number < numbers; ++number) text += number == 0 ? "1e400" : ",1e400";
    text += "]";
    using Scan = decltype(BoundedJson::detail::ReplaceTooLargeNumbers<nlohmann::json>(text, false, maxValues));
    std::optional<Scan> scan;
    try {
      scan = BoundedJson::detail::ReplaceTooLargeNumbers<nlohmann::json>(text, false, maxValues);
    } catch (const BoundedJson::Refused& refusal) {
      EXPECT_STREQ(refusal.what(), Format("it holds more than {} values", maxValues).c_str());
    }
    EXPECT_EQ(!scan, isRefused);
    if (scan) EXPECT_EQ(scan->second.size(), numbers);
  }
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
