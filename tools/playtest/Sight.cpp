/*
 * Reads the live scene as a player would: which texts show, which controls a press would reach,
 * and whether a page has come to rest. Controls are found by walking the scene's rectangles and
 * probing points on each with the same hit test, so one that is covered, faded out or disabled is
 * left out. The points returned are fractions of the screen, ready for Playtest's Tap. Nothing is
 * kept between calls, so a result holds only for the frame it was taken in.
 */
#include "playtest/Sight.h"

#include "app/splash/LoadingManager.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/app/Screen.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Image.h"
#include "stage/environment/EnvironmentManager.h"
#include "view/ViewController.h"

namespace lf {
namespace {

// Across a rectangle, the middle first: a backdrop shows only at its edges.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

bool IsControl(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const std::unique_ptr<Component>& component) {
    return component->IsActiveAndEnabled() &&
           (dynamic_cast<IClickHandler*>(component.get()) || dynamic_cast<IPressHandler*>(component.get()));
  });
}

// Climbs from the topmost graphic under the point to the nearest control, so a hit on a button's
// label counts for the button. A cover in front gives its own control or null, never the button
// behind it.
const SceneObject* ControlAt(Vec2 screenPoint) {
  const Graphic* hit = Canvases::TopHit(screenPoint);
  const SceneObject* object = hit ? &hit->Object() : nullptr;
  while (object && !IsControl(*object)) object = object->Parent();
  return object;
}

// One group at zero alpha anywhere up the tree is enough; a group at 0.1 still counts as seen.
bool IsFadedOut(const SceneObject* object) {
  for (; object; object = object->Parent()) {
    if (const auto* group = object->GetComponent<CanvasGroup>(); group && group->alpha <= 0.f) return true;
  }
  return false;
}

std::optional<Vec2> FindTapPoint(const SceneObject& control) {
  const auto* selectable = control.GetComponent<Selectable>();
  if ((selectable && !selectable->IsInteractable()) || IsFadedOut(&control)) return std::nullopt;

  for (const Graphic* graphic : control.GetComponentsInChildren<Graphic>()) {
    const Rect bounds = graphic->VisibleBounds();
    if (!graphic->IsRaycastTarget() || bounds.IsEmpty()) continue;
    for (const float y : kProbes) {
      for (const float x : kProbes) {
        // For bounds that start at (100, 200) with size (400, 100), the first probe is (300, 250),
        // the next (200, 250) and the last (484, 296).
        const Vec2 point = bounds.min + bounds.size * Vec2(x, y);
        // The hit must lead back to this very control: a smaller button inside it, or a dialog
        // over it, takes the press for itself. Dividing by the screen size turns pixels into
        // viewport units.
        if (ControlAt(point) == &control) return point / Screen::Size();
      }
    }
  }
  return std::nullopt;
}

// The objects that are controls and whose path ends in `name`; all of them for an empty name.
std::vector<Control> FindControls(std::string_view name) {
  std::vector<Control> controls;
  for (const RectTransform* rect : Scenes::FindComponents<RectTransform>()) {
    if (!IsControl(rect->Object())) continue;
    std::string path = Strings::Replace(rect->Object().Path(), "(Clone)", "");
    // The slashes make whole names match: "Exit" finds "Shop/Exit" but not "Shop/BtnExit". The one
    // put before the path lets an object at the root match too.
    if (!name.empty() && !("/" + path).ends_with(Format("/{}", name))) continue;
    if (const std::optional<Vec2> point = FindTapPoint(rect->Object())) controls.push_back({std::move(path), *point});
  }
  return controls;
}

std::string DescribePages() {
  const ViewController* pages = ViewController::Existing();
  if (!pages) return {};
  std::string description = Format("page: {}\noverlays:", pages->currentViewPage->name);
  for (const ViewPage* overlay : pages->OverlayPages()) description += " " + overlay->name;
  return description + "\n";
}

// The page comes up as the splash's sweep leaves the screen, and the player sees it go.
bool IsSplashSweeping() {
  const Ref<LoadingManager> splash = LoadingManager::Instance();
  return splash && splash->transitionImage && splash->transitionImage->IsVisible();
}

bool IsCameraOnItsWayHome() {
  const EnvironmentManager* environment = EnvironmentManager::Existing();
  return environment && environment->director && environment->director->IsPlaying();
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Text* text : Scenes::FindComponents<Text>()) {
    if (text->IsVisible()) texts.push_back(text->PlainText());
  }
  for (const WorldText* text : Scenes::FindComponents<WorldText>()) {
    if (text->IsEnabled() && text->color.a > 0.f) texts.push_back(text->PlainText());
  }
  // A label that is visible but holds no characters shows the player nothing.
  std::erase(texts, "");
  return texts;
}

bool IsTextVisible(std::string_view part) {
  return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return Strings::Contains(text, part); });
}

std::vector<Control> TappableControls() { return FindControls({}); }

std::vector<Control> TappableControls(std::string_view name) {
  const size_t bracket = name.rfind('[');
  if (!name.ends_with(']') || bracket == std::string_view::npos) return FindControls(name);

  const std::vector<Control> controls = FindControls(name.substr(0, bracket));
  // For "Row[2]" the bracket is at 3 and the size is 6, so one character from index 4 is parsed,
  // giving 2 and then controls[1]. Anything that is not a number becomes 0 and finds nothing.
  const int ordinal = Strings::ParseInt(name.substr(bracket + 1, name.size() - bracket - 2)).value_or(0);
  // The ordinal counts tappable matches only, so a row that cannot be tapped shifts the numbers of
  // those after it.
  if (ordinal < 1 || ordinal > std::ssize(controls)) return {};
  return {controls[ordinal - 1]};
}

bool IsUpAndStill(const std::string& page) {
  const ViewController* pages = ViewController::Existing();
  if (!pages) return false;
  // A misspelt name fails at once here; returning false would leave a waiting script to run out
  // its time.
  if (!pages->IsViewPageExsit(page)) Throw("there is no page {}", page);
  return pages->IsStill() && (pages->currentViewPage->name == page || pages->IsOverPageLive(page)) &&
         !IsSplashSweeping() && !IsCameraOnItsWayHome();
}

std::string DescribeScreen() {
  std::string description = DescribePages() + "texts:";
  for (const std::string& text : VisibleTexts()) description += Format(" \"{}\"", text);
  description += "\ncontrols:\n";
  for (const Control& control : TappableControls()) {
    description += Format("  {} at {:.2f} {:.2f}\n", control.path, control.point.x, control.point.y);
  }
  return description;
}

}  // namespace lf
