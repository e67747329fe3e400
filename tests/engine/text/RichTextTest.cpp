#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace lf {
namespace {

using RichTextTest = EngineTest;

TEST_F(RichTextTest, OutsideTextKeepsOnlyTagsThatCannotBreakAPage) {
  AddContent("design/text_glyphs", R"({"3": "quarters"})");
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#f00><b>a</b></color><BR></br><color=gold>b", "<color=#f00><b>a</b></color>\n<color=gold>b"},
      {"1 < 2 <i> 3 >", "1 < 2 <i> 3 >"},
      // Sizes are shares of the label's own, from half to twice it; any other keeps the label's size.
      {"<size=5000%>a</size><SIZE=\"10%\">b</size=9><size=1.5em>c",
       "<size=200%>a</size><size=50%>b</size><size=150%>c"},
      {"<size=10000>a<size=-3%>b<size=big>c", "<size=100%>a<size=50%>b<size=100%>c"},
      {"<pos=-9000>a<voffset=50>b</voffset><mspace=9em>c</mspace><nobr>d</nobr>", "abcd"},
      {"<sprite=3>x<sprite=4><sprite=03><sprite=3x></sprite=3>", "<sprite=3>x<sprite=3>"},
      // What a left-out tag leaves behind can be a tag itself.
      {"<si<pos=1>ze=10000>a", "<size=100%>a"},
      {"<<nobr><pos=1>pos=1>voffset=9>a", "voffset=9>a"},
  };
  for (const auto& [text, kept] : cases) EXPECT_EQ(KeepSafeTags(text), kept) << text;
}

TEST_F(RichTextTest, CuttingCountsOnlyWhatIsReadAndNeverSplitsATag) {
  const std::tuple<const char*, size_t, const char*> cases[] = {
      {"<color=#f00>ab</color>cd", 3, "<color=#f00>ab</color>c…"},
      {"<b>abc</b>", 3, "<b>abc</b>"},
      {"a<sprite=3>b<br>c", 3, "a<sprite=3>b…"},
      {"日本語<size=150%>です", 4, "日本語<size=150%>で…"},
      {"1 < 2 and more", 4, "1 < …"},
  };
  for (const auto& [text, most, cut] : cases) EXPECT_EQ(CutRichText(text, most), cut) << text;
}

}  // namespace
}  // namespace lf
