/*
 * Checks the page design as data, without running a controller. The game's own design must load
 * and report no problems, and small designs written here show how items, states and navigation are
 * read and which mistakes are named. Some mistakes stop the load with a ContentError, while others
 * load and are then listed by FindProblems, so the tests look for them in different places.
 */
#include <regex>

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
  // Each problem becomes a failure of its own, so one run lists them all.
  for (const std::string& problem : design->FindProblems()) ADD_FAILURE() << problem;
}

TEST_F(PageContentTest, ItemsHaveIdsAndAPageMayNameOneOfItsStatesItemsTwice) {
  const ViewPageItem made;
  EXPECT_TRUE(std::regex_match(made.Id, std::regex("[0-9a-f]{8}"))) << made.Id;
  // An item gets its id when it is made, so two fresh items must differ.
  EXPECT_NE(ViewPageItem().Id, made.Id);
  EXPECT_EQ(made.easeType, EaseStyle::QuadEaseOut);

  AddContent("templates/t/button", R"({"rect": {}, "ViewElement": {}, "Button": {}})");
  // The first item brings its own id and easing, and the second leaves both out to get defaults.
  // Page P names the item "bar" twice, with a different navigation mode each time.
  AddContent("t/design", R"({"globalSetting": {"UIRoot": "@ui/root"},
    "viewStates": [{"name": "S", "targetFrameRate": 30, "viewPageItems": [
      {"Id": "bar", "viewElement": "@t/button", "parentPath": "UIRoot/Bars", "easeType": "BackEaseOut"},
      {"viewElement": "@t/button", "parentPath": "UIRoot/Bars"}]}, {"name": "T"}],
    "viewPages": [{"name": "P", "viewState": "S", "navigationDatasForViewState": [
      {"viewPageItemId": "bar", "navigation": {"Button": "Vertical"}},
      {"viewPageItemId": "bar", "navigation": {"Button": "Horizontal"}}]}]})");
  const auto design = Assets::Load<ViewSystemSaveData>("t/design");
  EXPECT_TRUE(design->FindProblems().empty()) << Strings::Join(design->FindProblems(), "\n");
  EXPECT_EQ(design->globalSetting.MaxWaitingTime(), 1.f) << "a wait of 1.5 s is cut to one";
  const ViewState& state = design->viewStates[0];
  EXPECT_EQ(state.targetFrameRate, 30);
  // State T gives no frame rate and reads as -1.
  EXPECT_EQ(design->viewStates[1].targetFrameRate, -1);
  EXPECT_EQ(state.viewPageItems[0].Id, "bar");
  EXPECT_EQ(state.viewPageItems[0].easeType, EaseStyle::BackEaseOut);
  EXPECT_EQ(state.viewPageItems[1].Id.size(), 8u);

  const auto& byId = design->viewPages[0].stateNavDict();
  // Both entries fall under the one key "bar", and the list there keeps them in the order written.
  ASSERT_EQ(byId.size(), 1u);
  const ViewNavigationList& joined = byId.at("bar");
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[0].mode, NavigationMode::Vertical);
  EXPECT_EQ(joined[1].mode, NavigationMode::Horizontal);

  // The older form, by item id, could not name an item twice; it is refused where it stands.
  const std::pair<std::string, std::string> refused[] = {
      {R"([{"navigation": {"Button": "Vertical"}}])", "names no viewPageItemId"},
      {R"({"bar": {"Button": "Vertical"}})", "navigationDatasForViewState: expected a list"},
  };
  // The first entry is a list whose item has no id, the second an object keyed by id. Both must
  // fail while loading, so reaching the line after the load is itself a failure.
  for (int index = 0; const auto& [entries, problem] : refused) {
    const std::string address = Format("t/refused{}", index++);
    AddContent(address, R"({"globalSetting": {"UIRoot": "@ui/root"}, "viewPages": [
      {"name": "P", "navigationDatasForViewState": )" +
                            entries + "}]}");
    try {
      Assets::Load<ViewSystemSaveData>(address);
      ADD_FAILURE() << entries << " was read";
    } catch (const ContentError& error) {
      EXPECT_TRUE(Strings::Contains(error.what(), problem)) << error.what();
    }
  }
}

TEST_F(PageContentTest, EachKindOfMistakeIsFound) {
  AddContent("templates/t/button", R"({"rect": {}, "ViewElement": {}, "Button": {}})");
  // The rest continues inside the open parentPath string, so each case closes the quote itself:
  // Attic" gives the path "UIRoot/Attic", and what follows the quote adds further fields to the
  // item.
  const auto item = [](const std::string& rest) {
    return R"({"viewPageType": "Overlay", "viewPageItems": [{"viewElement": "@t/button", "parentPath": "UIRoot/)" +
           rest + "}]}";
  };
  // Each case pairs the text of one or more pages with a part of the message expected for it. The
  // two pages of the second case have no names, so they count as the same page defined twice.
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
      {R"({"viewPageType": "Overlay", "navigationDatasForViewState": [{"viewPageItemId": "a"}]})", "has the id \"a\""},
  };
  for (int index = 0; const auto& [pages, problem] : cases) {
    // Each case gets its own address, t/design0, t/design1 and so on, so that none loads the
    // design of another.
    const std::string address = Format("t/design{}", index++);
    AddContent(address, R"({"globalSetting": {"UIRoot": "@ui/root"}, "viewPages": [)" + pages + "]}");
    // These designs load in spite of their mistakes. The messages are joined, so a case passes if
    // the expected one is among them, whatever else is reported.
    const std::string found = Strings::Join(Assets::Load<ViewSystemSaveData>(address)->FindProblems(), "\n");
    EXPECT_TRUE(Strings::Contains(found, problem)) << problem << " is not in: " << found;
  }
}

}  // namespace
}  // namespace lf
