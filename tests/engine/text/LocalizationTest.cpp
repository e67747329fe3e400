/*
 * Checks how terms are looked up, filled with parameters and shown on labels. The fixture starts
 * the game in a French locale and adds two terms, one in each form the content may take, so a
 * translation without a stated language is expected in French until a test changes it.
 */
#include "engine/text/Localization.h"

#include "engine/text/Localize.h"
#include "engine/text/WorldText.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class LocalizationTest : public EngineTest {
 protected:
  LocalizationTest() : EngineTest({.systemLanguage = "fr_CA.UTF-8"}) {
    // A list gives the translations by position: English, Traditional and Simplified Chinese,
    // Japanese, Korean, Spanish, French. An object names them by code, in any order.
    AddContent("text/test/terms", R"({
      "Test/Key": ["key", "鑰匙", "钥匙", "カギ", "열쇠", "llave", "clé"],
      "Test/Get": {"fr": "{[n]} x {[item]}", "en": "Get {[n]} {[item]}", "zh-TW": "", "zh-CN": "", "ja": "", "ko": "", "es": ""}
    })");
  }
};

TEST_F(LocalizationTest, StartsInTheSystemsLanguageAndKeepsTheChoice) {
  EXPECT_EQ(Localization::Translate("Test/Key"), "clé");
  EXPECT_EQ(Localization::Translate("Test/Key", Language::Korean), "열쇠");
  EXPECT_EQ(Localization::Translate("Test/Nothing"), "");

  Localization::SetLanguage("Chinese (Traditional)");
  ExpectError("Klingon");
  Localization::SetLanguage("Klingon");
  // The unknown name is reported and changes nothing, so the choice made before it outlasts the
  // restart and wins over the system's French.
  Restart();
  EXPECT_EQ(Localization::LanguageCode(), "zh-TW");

  EXPECT_EQ(LanguageOfLocale("zh_HK.UTF-8"), Language::ChineseTraditional);
  EXPECT_EQ(LanguageOfLocale("zh_SG"), Language::ChineseSimplified);
  EXPECT_EQ(LanguageOfLocale("C.UTF-8"), std::nullopt);
}

TEST_F(LocalizationTest, ParametersAreFilledOnceAndTermsAmongThemTranslated) {
  EXPECT_EQ(Localization::Translate("Test/Get", {{"n", "2"}, {"item", "Test/Key"}}), "2 x clé");
  // Filling is a single pass: a value that looks like a placeholder stays as it is, and so does a
  // placeholder without a value.
  EXPECT_EQ(Localization::Translate("Test/Get", {{"n", "{[n]}"}}), "{[n]} x {[item]}");
  EXPECT_EQ(Localization::FillParameters("{[n]} {[", {{"n", "1"}}), "1 {[");
}

TEST_F(LocalizationTest, ABadTermIsNamedAndCostsNoOther) {
  AddContent("text/test/zz",
             R"({"Test/Key": "again", "Test/Short": ["a", "b"], "Test/Half": {"en": "a"}, "Test/Ok": "ok"})");
  ExpectError("already in text/test/terms.json");
  ExpectError("Test/Short");
  ExpectError("\"zh-TW\" is missing");
  EXPECT_EQ(Localization::Translate("Test/Ok"), "ok");
  EXPECT_EQ(Localization::Translate("Test/Key"), "clé");
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageEvenWhileHidden) {
  SceneObject& shown = Spawn(R"({"WorldText": {}, "Localize": "Test/Key"})");
  SceneObject& hidden = *Instantiate(shown);
  SceneObject& termless = Spawn(R"({"WorldText": {"text": "12"}, "Localize": {}})");
  hidden.SetActive(false);
  Localization::SetLanguage(Language::Japanese);
  // The language changed while this label was off, so it has to catch up when it is switched on.
  hidden.SetActive(true);
  EXPECT_EQ(shown.GetComponent<WorldText>()->GetText(), "カギ");
  EXPECT_EQ(hidden.GetComponent<WorldText>()->GetText(), "カギ");
  EXPECT_EQ(termless.GetComponent<WorldText>()->GetText(), "12");
}

TEST_F(LocalizationTest, AListenerRewritesTheFilledTextInsidePrefixAndSuffix) {
  SceneObject& label = Spawn(R"({"WorldText": {}, "Localize": {"term": "Test/Get", "prefix": "[", "suffix": "]"},
                                 "LocalizeParams": {"parameters": {"item": "Test/Key"}}})");
  Localize& localize = label.RequireComponent<Localize>();
  localize.localized.Add(this, [](std::string& text) { text += "!"; });
  localize.SetParameter("n", 3);
  // The parameters are filled first, then the listener adds its mark, and prefix and suffix go
  // around the result.
  EXPECT_EQ(label.GetComponent<WorldText>()->GetText(), "[3 x clé!]");
  localize.SetTerm("");
  EXPECT_EQ(label.GetComponent<WorldText>()->GetText(), "");
}

}  // namespace
}  // namespace lf
