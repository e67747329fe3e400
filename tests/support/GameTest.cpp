/*
 * Brings the whole game to its home page and then plays it through pointer and back input. Boot
 * loads the design data and the scene, and AwaitHome clears away whatever holds up the way home.
 * Taps look for a point on a visible or named control, wait until the pages are still, and post
 * the input there. Each wait runs frames up to a limit; those that a test cannot go on without
 * throw when it runs out.
 */
#include "support/GameTest.h"

#include "app/ApplicationController.h"
#include "app/AssetManager.h"
#include "app/splash/LoadingManager.h"
#include "app/splash/OpeningAnimation.h"
#include "app/tutorial/TutorialManager.h"
#include "devtools/ProgressShortcuts.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/app/Settings.h"
#include "engine/text/Text.h"
#include "engine/ui/input/PointerEvent.h"
#include "engine/ui/input/UiInput.h"
#include "persistence/GameDataManager.h"
#include "services/ServiceAPI.h"
#include "stage/environment/EnvironmentManager.h"
#include "view/ViewController.h"

namespace lf {
namespace {

// The middle of the object, if a tap there reaches a control on or above it.
std::optional<Vec2> TappablePoint(const SceneObject& object) {
  const Vec2 point = object.GetRect().WorldBounds().Center();
  const SceneObject* target = UiInput::ClickTargetAt(point);
  // The hit may be an ancestor of the object, as when a label lies on a button. A hit on something
  // unrelated, such as a covering page, gives no point.
  return target && object.IsBelow(*target) ? std::optional(point) : std::nullopt;
}

}  // namespace

void GameTest::Boot(int passedChapters) {
  Settings::Override("home.promotions", "false");
  ServiceAPI::Instance();
  GameDataManager::SetHaveAutoBenchmark(true);
  if (!RunUntil(AssetManager::AssetManagerReady)) Throw("The design data did not load");
  Scenes::Load("Game");
  RunFrames();
  TutorialManager::Instance()._activeTutorial = false;
  if (passedChapters > 0) ProgressShortcuts::PassMainChapters(passedChapters);
  AwaitHome();
}

void GameTest::AwaitHome() {
  // Asked before each frame, this also acts: it turns off tutorials, skips the opening story and
  // drops the environment's animation whenever they turn up. The managers may be absent during a
  // reload, hence the checks for null.
  const auto isHome = [] {
    if (auto* tutorials = TutorialManager::Existing()) tutorials->_activeTutorial = false;
    if (auto* story = Scenes::FindComponent<OpeningAnimation>()) story->OnSkipClick();
    if (auto* environment = EnvironmentManager::Existing()) environment->RequirePlayAnimation = false;
    const ApplicationController* game = ApplicationController::Existing();
    return game && game->IsAtHome() && ViewController::Instance().IsStill() && !LoadingManager::Instance();
  };
  // A reload takes effect at the frame's end.
  RunFrames();
  if (!RunUntil(isHome, 60.f)) Throw("The game did not arrive at home");
}

std::string GameTest::CurrentPage() { return ViewController::Instance().currentViewPage->name; }

bool GameTest::Reaches(const std::string& page, float seconds) {
  const auto isUp = [&] {
    const ViewController* pages = ViewController::Existing();
    if (!pages || !pages->IsStill()) return false;
    // An overlay leaves the full page beneath it current, so both places are searched.
    return CurrentPage() == page || std::ranges::count(pages->OverlayPages(), page, &ViewPage::name) > 0;
  };
  return RunUntil(isUp, seconds);
}

void GameTest::Settle() {
  // Lets a page change that was just asked for begin; otherwise the pages could still count as at
  // rest.
  RunFrames();
  if (!RunUntil([] { return ViewController::Instance().IsStill(); })) Throw("The pages did not come to rest");
}

bool GameTest::Shows(const std::string& text) {
  return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](Text* label) {
    return label->IsVisible() && Strings::Contains(label->PlainText(), text);
  });
}

void GameTest::Tap(const std::string& name) {
  const auto find = [&]() -> std::optional<Vec2> {
    for (const RectTransform* rect : Scenes::FindComponents<RectTransform>()) {
      const SceneObject& object = rect->Object();
      if (!object.GetComponent<IClickHandler>()) continue;
      // The added slashes make whole path parts match: "BtnGo" fits "Home(Clone)/BtnGo" but not
      // "Home/BigBtnGo".
      if (!("/" + Strings::Replace(object.Path(), "(Clone)", "")).ends_with("/" + name)) continue;
      // A covered match does not end the search, as another control of the same name may be within
      // reach.
      if (const auto point = TappablePoint(object)) return point;
    }
    return std::nullopt;
  };
  TapWhenFound(find, name);
}

void GameTest::TapText(const std::string& text) {
  const auto find = [&]() -> std::optional<Vec2> {
    for (Text* label : Scenes::FindComponents<Text>()) {
      // The whole text must match here, while Shows accepts a part of it.
      if (!label->IsVisible() || label->PlainText() != text) continue;
      if (const auto point = TappablePoint(label->Object())) return point;
    }
    return std::nullopt;
  };
  TapWhenFound(find, text);
}

void GameTest::TapWhenFound(const std::function<std::optional<Vec2>()>& find, const std::string& what) {
  if (!RunUntil([&] { return find() && ViewController::Instance().IsStill(); }, 10.f)) Throw("Cannot tap {}", what);
  // Looks again instead of keeping the point from the wait, and passes it as a fraction of the
  // screen: 50 on a width of 200 becomes 0.25.
  Input::PostPointerMove(*find() / Screen::Size());
  Input::PostPointerButton(true);
  Input::PostPointerButton(false);
  // Gives the press and release time to act. A page change that they start may still be under way
  // on return, so follow with Reaches or Settle.
  RunFrames(3);
}

void GameTest::PressBack() {
  Input::PostBack();
  RunFrames(2);
}

}  // namespace lf
