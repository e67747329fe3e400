// A look at every page that shows what the save holds, as a curious player takes it: from home, the store, the events
// and on that page into each event whose card can be entered, the heroes and the goddess, and home again.
// It fails on any error line, as every command does, and when a page does not come.
#include <cstdio>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/Settle.h"
#include "playtest/Sight.h"
#include "view/ViewController.h"

namespace lf {
namespace {

constexpr float kPatience = 30.f;
constexpr float kTabPatience = 10.f;
constexpr float kStepSeconds = 0.3f;
constexpr int kMaxSteps = 100;
// The events list is longer than the screen: so many drags down find no card that was not seen, and the tour ends.
constexpr int kDragsWithoutNews = 3;
constexpr const char* kEventsPage = "Achievement";
// A lesson that a page starts holds the tabs until it ends, so the pages that start none come first.
constexpr std::pair<const char*, const char*> kTabs[] = {{"NavStore", "Store"},
                                                         {"NavEvents", kEventsPage},
                                                         {"NavCharacter", "CharacterInfoPower"},
                                                         {"NavGoddess", "Goddess"}};

bool IsStill() {
  const ViewController* pages = ViewController::Existing();
  return pages && pages->IsStill();
}

// Closes what an event's card opened (its confirmation, a message) until the events page is up alone.
void BackToEvents(Playtest& game, const std::string& event) {
  for (int step = 0; step < kMaxSteps; ++step) {
    game.RunSeconds(kStepSeconds);
    if (!IsStill()) continue;
    if (IsUpAndStill(kEventsPage) && !ViewController::Instance().HasOverlayPageLive()) return;
    if (!DismissDialog(game)) game.Back();
  }
  Throw("the events page did not come back after {}", event);
}

// The events whose Enter can be tapped now: the part of the path before "/Enter".
std::vector<std::pair<std::string, Vec2>> EnterableEvents() {
  std::vector<std::pair<std::string, Vec2>> events;
  for (const Control& control : TappableControls("Enter")) {
    const std::string card = control.path.substr(0, control.path.size() - std::string_view("/Enter").size());
    events.emplace_back(card.substr(card.rfind('/') + 1), control.point);
  }
  return events;
}

void IntoEachEvent(Playtest& game) {
  std::set<std::string> seen;
  for (int drags = 0; drags < kDragsWithoutNews;) {
    std::optional<std::pair<std::string, Vec2>> next;
    for (auto& event : EnterableEvents()) {
      if (!seen.contains(event.first)) next = event;
    }
    if (!next) {
      game.Drag({0.5f, 0.2f}, {0.5f, 0.85f}, 0.4f);
      game.RunSeconds(1.5f);
      ++drags;
      continue;
    }
    seen.insert(next->first);
    std::printf("tour: into %s\n", next->first.c_str());
    game.Tap(next->second);
    game.RunUntil(
        [] {
          const ViewController& pages = ViewController::Instance();
          return IsStill() && (pages.HasOverlayPageLive() || pages.currentViewPage->name != kEventsPage);
        },
        kPatience, Format("the card of {} opening", next->first));
    BackToEvents(game, next->first);
    drags = 0;
  }
  std::printf("tour: %zu events entered\n", seen.size());
}

void Tour(Playtest& game, Arguments&) {
  for (const auto& [tab, page] : kTabs) {
    const std::vector<Control> controls = TappableControls(tab);
    if (controls.empty()) {
      std::printf("tour: %s cannot be tapped\n", tab);
      continue;
    }
    // A tab that is still locked says so, or does nothing, and the page stays away.
    game.Tap(controls.front().point);
    for (float waited = 0.f; waited < kTabPatience && !IsUpAndStill(page); waited += kStepSeconds) {
      game.RunSeconds(kStepSeconds);
    }
    if (!IsUpAndStill(page)) {
      std::printf("tour: %s stays closed\n", page);
      DismissDialog(game);
      continue;
    }
    std::printf("tour: %s\n", page);
    if (page == std::string_view(kEventsPage)) IntoEachEvent(game);
  }
  const std::vector<Control> home = TappableControls("NavHome");
  if (!home.empty()) game.Tap(home.front().point);
}

const RegisterCommands registered = {{"tour", Tour}};

}  // namespace
}  // namespace lf
