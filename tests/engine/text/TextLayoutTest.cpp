#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/text/Font.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

constexpr Vec2 kUpperLeft(0.f, 1.f);

class TextLayoutTest : public EngineTest {
 protected:
  void Arrange(std::string_view text, Vec2 size = {}, Vec2 alignment = kUpperLeft) {
    layout.SetText(text, format);
    layout.Arrange({{}, size}, alignment);
  }

  std::vector<int> GlyphsPerLine() const {
    std::map<float, int> byBaseline;
    for (const PlacedGlyph& glyph : layout.Glyphs()) ++byBaseline[-glyph.pen.y];
    std::vector<int> counts;
    for (const auto& [baseline, count] : byBaseline) counts.push_back(count);
    return counts;
  }

  TextFormat format{.fontSize = 100.f};
  TextLayout layout;
};

TEST_F(TextLayoutTest, TagsAreNeverPrintedButOtherBracketsAre) {
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a</b></b></size>b", "ab"},
      {"<color=#FF0000>open", "open"},
      {"<size=big><color=?><sprite=x>a", "a"},
      {"1 < 2 <i> 3 >", "1 < 2 <i> 3 >"},
      {"<<B>a<", "<a<"},
      {"a<br>b<sprite=3>", "a\nb"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripTags(text), plain);
}

TEST_F(TextLayoutTest, NestedTagsRestoreTheOuterValue) {
  Arrange("a<size=50%><color=#FF000080>b<size=36><color=white><b>c</b></color></size>d</size></color>e");
  const auto glyphs = layout.Glyphs();
  ASSERT_EQ(glyphs.size(), 5u);
  const float sizes[] = {100.f, 50.f, 36.f, 50.f, 100.f};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(glyphs[i].size, sizes[i]);
  EXPECT_EQ(glyphs[2].color->g, 1.f);
  EXPECT_NEAR(glyphs[3].color->a, 0.5f, 0.01f);
  EXPECT_FALSE(glyphs[4].color);
  EXPECT_NE(glyphs[2].font, glyphs[3].font);
}

TEST_F(TextLayoutTest, TagsMoveThePen) {
  Arrange("<pos=-25><voffset=5><sprite=7></voffset><pos=300>a");
  const auto glyphs = layout.Glyphs();
  EXPECT_EQ(glyphs[0].font, nullptr);
  EXPECT_EQ(glyphs[0].index, 7);
  EXPECT_EQ(glyphs[0].pen - glyphs[1].pen, Vec2(-325.f, 5.f));

  Arrange("<mspace=0.6em>1:W.");
  EXPECT_FLOAT_EQ(layout.PreferredWidth(), 240.f);
}

TEST_F(TextLayoutTest, LinesBreakWhereTheLanguageAllows) {
  struct Case {
    Language language;
    const char* text;
    std::vector<int> glyphsPerLine;
  };
  const Case cases[] = {
      {Language::English, "one two three", {6, 5}},
      {Language::English, "one <nobr>two to</nobr>", {3, 5}},
      {Language::English, "one\ntwo<br>a", {3, 3, 1}},
      {Language::English, "0000000000", {7, 3}},
      {Language::English, "one <sprite=1>500", {3, 4}},
      {Language::ChineseSimplified, "提灯的人落入夜色", {4, 4}},
      {Language::Japanese, "夜が来た。光を", {2, 3, 2}},
      {Language::Korean, "밤의 등불지기", {2, 4}},
      // A small kana or a long-vowel mark never starts a Japanese line.
      {Language::Japanese, "今日のチョコ", {3, 3}},
      {Language::Japanese, "夜のニュース", {2, 4}},
      {Language::Japanese, "ｶﾞｰﾄﾞのｼｮｯﾌﾟ", {6, 5}},
      // Nor is a word in katakana split while there is another break, and one too long for a line is not split there.
      {Language::Japanese, "光のランタン", {2, 4}},
      {Language::Japanese, "キャンディーショップ", {3, 3, 4}},
  };
  for (const Case& c : cases) {
    format.language = c.language;
    Arrange(c.text, {410.f, 0.f});
    EXPECT_EQ(GlyphsPerLine(), c.glyphsPerLine) << c.text;
  }
}

// The width of each case's box is that of its ruler, so a case reads the same whatever the font's advances.
TEST_F(TextLayoutTest, JapaneseAndChineseBreakBetweenPhrasesAndKeepNoShortTail) {
  struct Case {
    Language language;
    const char* text;
    const char* ruler;
    std::vector<int> glyphsPerLine;
  };
  const Case cases[] = {
      // A verb keeps its ending, and a compound verb its kana between two kanji.
      {Language::Japanese, "宝を受け取れます。", "宝を受け取れま", {2, 7}},
      {Language::Japanese, "瞑想で強くなります。", "瞑想で強くなり", {3, 7}},
      // A particle ends a phrase, katakana and kanji side by side are one word, and a number keeps its unit.
      {Language::Japanese, "パスの宝箱枠", "パスの宝箱", {3, 3}},
      {Language::Japanese, "星屑を満タンまで", "星屑を満タ", {3, 5}},
      {Language::Japanese, "残り時間は12秒", "残り時間は1", {5, 3}},
      {Language::Japanese, "コイン <sprite=1> を集めよう", "コイン <sprite=1>", {3, 2, 4}},
      {Language::ChineseSimplified, "等待12秒", "等待12", {2, 3}},
      // A phrase too long for any line is split, but not so as to leave one or two characters alone.
      {Language::Japanese, "ここであきらめますか？", "ここであきらめます", {6, 5}},
      {Language::ChineseSimplified, "你确定要放弃吗？", "你确定要放弃吗", {4, 4}},
  };
  for (const Case& c : cases) {
    format.language = c.language;
    Arrange(c.ruler);
    Arrange(c.text, {layout.PreferredWidth() + 1.f, 0.f});
    EXPECT_EQ(GlyphsPerLine(), c.glyphsPerLine) << c.text;
  }
}

TEST_F(TextLayoutTest, LinesOfAParagraphAreEvenedAndLeaveNoWordAlone) {
  struct Case {
    const char* text;
    const char* ruler;
    std::vector<int> glyphsPerLine;
  };
  const Case cases[] = {
      {"The night is waiting.", "The night is", {8, 10}},
      {"Tap it again.", "it again.", {3, 8}},
      {"Off you go!", "you go!", {3, 6}},
      // As many lines as filling them takes, each paragraph on its own.
      {"Gather the light of every fallen lantern\nand go.", "every fallen lantern", {16, 18, 6}},
      // A word too long for a line is split as before.
      {"Lanternfall", "Lantern", {7, 4}},
  };
  for (const Case& c : cases) {
    Arrange(c.ruler);
    Arrange(c.text, {layout.PreferredWidth() + 1.f, 0.f});
    EXPECT_EQ(GlyphsPerLine(), c.glyphsPerLine) << c.text;
  }
}

// The line breaker reads U+FFFF as the end of the text, and aborts when it comes early: text from outside may hold it.
TEST_F(TextLayoutTest, ANonCharacterInTheTextStillLetsTheRestBreak) {
  Arrange("one\xEF\xBF\xBF two three four", {410.f, 0.f});
  EXPECT_GE(GlyphsPerLine().size(), 2u);
}

TEST_F(TextLayoutTest, AlignsEachLineAndSpacesThem) {
  format.lineSpacing = 2.f;
  Arrange("夜夜 \n夜", {1000.f, 1000.f}, {1.f, 0.f});
  EXPECT_EQ(layout.Glyphs()[0].pen, Vec2(800.f, 275.f));
  EXPECT_EQ(layout.Glyphs()[2].pen, Vec2(900.f, 25.f));
}

TEST_F(TextLayoutTest, AnOutlineWidensTheGapsBetweenWordsButNotWords) {
  const auto penOfLast = [this](std::string_view text) {
    Arrange(text);
    return layout.Glyphs().back().pen.x;
  };
  const float plainWord = penOfLast("Enjeu");
  const float plainWords = penOfLast("En jeu");
  format.outline = 0.12f;
  EXPECT_EQ(penOfLast("Enjeu"), plainWord);
  // One rim of 0.12 em at a size of 100: the gap between the fills grows by one rim, and that between the rims
  // shrinks by one.
  EXPECT_NEAR(penOfLast("En jeu"), plainWords + 12.f, 0.01f);
  EXPECT_NEAR(penOfLast("En\u3000jeu") - penOfLast("Enjeu"),
              Font::Of(format.language, false).Find(U'\u3000').advance * 100.f + 12.f, 0.01f);
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
  format.minScale = 0.5f;
  Arrange("Lanternfall");
  const float width = layout.PreferredWidth();

  Arrange("Lanternfall", {width, layout.PreferredHeight(width)});
  EXPECT_EQ(layout.Scale(), 1.f);

  Arrange("Lanternfall", {width * 0.8f, 1000.f});
  EXPECT_EQ(layout.LineCount(), 1) << "a word shrinks before it is split";
  EXPECT_NEAR(layout.Scale(), 0.8f, 0.01f);
  EXPECT_FALSE(layout.Overflows());

  Arrange("Lanternfall", {width * 0.2f, 60.f});
  EXPECT_EQ(layout.Scale(), 0.5f);
  EXPECT_TRUE(layout.Overflows());
}

TEST_F(TextLayoutTest, FontsHaveRegionalFormsAndReportWhatTheyLack) {
  EXPECT_NE(Font::Of(Language::Japanese, false).Find(U'骨').index,
            Font::Of(Language::ChineseSimplified, false).Find(U'骨').index);
  EXPECT_EQ(MissingGlyphs("Œuvre ¿ñ? 夜 밤 ◆\n", Language::French), "");
  EXPECT_EQ(MissingGlyphs("a😀b", Language::English), "😀");
}

}  // namespace
}  // namespace lf
