#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "support/EngineTest.h"
#include "view/design/ViewSystemSaveData.h"

namespace lf {
namespace {

using PageContentTest = EngineTest;

TEST_F(PageContentTest, EveryPageOfTheGameIsSound) {
  const auto design = Assets::Load<ViewSystemSaveData>("design/ViewSystemSaveData");
  ASSERT_FALSE(design->viewPages.empty());
  for (const std::string& problem : design->FindProblems()) ADD_FAILURE() << problem;
}

TEST_F(PageContentTest, EachKindOfMistakeIsFound) {
  AddContent("templates/t/button", R"({"rect": {}, "ViewElement": {}, "Button": {}})");
  const auto item = [](const std::string& rest) {
    return R"({"viewPageType": "Overlay", "viewPageItems": [{"viewElement": "@t/button", "parentPath": "UIRoot/)" +
           rest + "}]}";
  };
  const std::pair<std::string, std::string> cases[] = {
      {R"({"viewState": "Nowhere"})", "no state \"Nowhere\""},
      {R"({"viewPageType": "Overlay"}, {"viewPageType": "Overlay"})", "defined twice"},
      {R"({"viewPageType": "Overlay", "viewPageItems": [{}]})", "no viewElement"},
      {item(R"(Attic")"), "no parent"},
      {item(R"(Page", "set": {"Button.shine": 1})"), "has no \"shine\""},
      {item(R"(Page", "set": {"Button.interactable": "maybe"})"), "expected"},
      {item(R"(Page", "on": {"Button.onClick": "Nobody.Go"})"), "unknown component"},
      {item(R"(Page", "on": {"Button.onClick": "ViewElement.Dance"})"), "no method"},
      {item(R"(Page", "on": {"Button.onClick": "ViewElement.OnShow"})"), "takes a Component&"},
      {item(R"(Page", "on": {"Button.interactable": "ViewElement.Reshow"})"), "only an event"},
  };
  for (int index = 0; const auto& [pages, problem] : cases) {
    const std::string address = Format("t/design{}", index++);
    AddContent(address, R"({"globalSetting": {"UIRoot": "@ui/root"}, "viewPages": [)" + pages + "]}");
    const std::string found = Strings::Join(Assets::Load<ViewSystemSaveData>(address)->FindProblems(), "\n");
    EXPECT_TRUE(Strings::Contains(found, problem)) << problem << " is not in: " << found;
  }
}

}  // namespace
}  // namespace lf
