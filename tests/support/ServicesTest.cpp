#include "support/ServicesTest.h"

#include <algorithm>

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Text.h"
#include "platform/local/StandInScreen.h"

namespace lf {
namespace {

std::vector<std::string> TakeLines(const char* fileName) {
  const std::string path = StandIn::FilePath(fileName);
  std::vector<std::string> lines;
  for (const std::string& line : Strings::Split(Files::Read(path).value_or(""), '\n')) {
    // The text up to the first space is the time. A line without a space stays whole, since npos +
    // 1 wraps to 0.
    if (!line.empty()) lines.push_back(line.substr(line.find(' ') + 1));
  }
  Files::Remove(path);
  return lines;
}

const Text* FindShownText(const std::function<bool(const std::string&)>& matches) {
  for (const Text* text : StandInScreen::Get().Object().GetComponentsInChildren<Text>()) {
    if (matches(text->GetText())) return text;
  }
  return nullptr;
}

}  // namespace

ServicesTest::Lines ServicesTest::TakeCalls() { return TakeLines(StandIn::kCallLog); }

ServicesTest::Lines ServicesTest::TakeAnalytics() { return TakeLines(StandIn::kAnalyticsLog); }

bool ServicesTest::StandInShows(const std::string& text) {
  return FindShownText([&](const std::string& shown) { return Strings::Contains(shown, text); }) != nullptr;
}

void ServicesTest::TapStandIn(const std::string& label) {
  const auto find = [&] { return FindShownText([&](const std::string& shown) { return shown == label; }); };
  ASSERT_TRUE(RunUntil([&] { return find() != nullptr; })) << "Nothing says " << label;
  RunFrames();
  // The label is looked up again after that frame, and Input takes its centre as a share of the
  // screen size.
  Input::PostPointerMove(find()->GetRect().WorldBounds().Center() / Screen::Size());
  Input::PostPointerButton(true);
  Input::PostPointerButton(false);
  RunFrames(3);
}

void ServicesTest::Reload() {
  AddContent("scenes/Empty", R"({"children": []})");
  Scenes::Load("Empty");
  RunFrames();
}

}  // namespace lf
