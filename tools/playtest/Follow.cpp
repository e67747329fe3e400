// Does what the tutorial says, and fails where a step's bubble or hand hides the control that it points at or what it
// explains.
#include "app/tutorial/TutorialTargets.h"
#include "app/tutorial/UI_TutorialController.h"
#include "app/tutorial/UI_TutorialStepController.h"
#include "engine/app/Screen.h"
#include "engine/ui/controls/Button.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"

namespace lf {
namespace {

// Long enough for the bubble to grow to its size and come to rest.
constexpr float kSettleSeconds = 0.5f;
// The finger touches the control's edge; more than this share of it is hidden.
constexpr float kLeastHiddenShare = 0.25f;

// An empty rectangle has no area here, whatever its sides are, since two negative sides would
// multiply into a positive one.
float Area(const Rect& rect) { return rect.IsEmpty() ? 0.f : rect.size.x * rect.size.y; }

// One unit of overshoot is forgiven on every side: on a screen 1080 wide a right edge at 1081
// passes and one at 1082 does not.
bool IsOnScreen(const Rect& rect) {
  const Vec2 screen = Screen::Size();
  return rect.min.x >= -1.f && rect.min.y >= -1.f && rect.Max().x <= screen.x + 1.f && rect.Max().y <= screen.y + 1.f;
}

// Gives nothing for a part that is missing or inactive, and the caller then leaves that part
// unchecked.
std::optional<Rect> BoundsOf(SceneObject& step, std::string_view path) {
  const SceneObject* part = step.Find(path);
  if (!part || !part->IsActive()) return std::nullopt;
  return part->GetRect().WorldBounds();
}

// Throws at the first thing found covered. A step with no target finder, or whose finder yields no
// button, passes without any check.
void ExpectUncovered(UI_TutorialStepController& step) {
  const UI_TutorialSpotlight& spotlight = *step.spotlight;
  const TutorialTargets::Finder findTarget = TutorialTargets::Of(step.id());
  const Button* target = findTarget ? findTarget() : nullptr;
  if (!target) return;
  const Rect control = target->GetRect().WorldBounds();
  const std::vector<Rect> explained = spotlight.ExplainedBounds();
  // The bounds are matched to the names in keepClear by index below, so the two lists must be
  // equally long.
  if (explained.size() != spotlight.keepClear.size()) {
    Throw("step {} explains {} things, of which {} are on the page", step.id(), spotlight.keepClear.size(),
          explained.size());
  }

  // With mayTouchControl, a control of 100 by 100 may lose up to 2500 of its area, provided that
  // its centre stays free. Without it, any overlap at all fails.
  const auto expectClear = [&](std::string_view what, const Rect& cover, bool mayTouchControl) {
    if (!IsOnScreen(cover)) Throw("the {} of step {} is not wholly on the screen", what, step.id());
    const float hidden = Area(cover.Intersection(control));
    const bool hidesControl =
        mayTouchControl ? hidden > kLeastHiddenShare * Area(control) || cover.Contains(control.Center()) : hidden > 0.f;
    if (hidesControl) Throw("the {} of step {} covers the control that it points at", what, step.id());
    for (size_t i = 0; i < explained.size(); ++i) {
      if (Area(cover.Intersection(explained[i])) > 0.f) {
        Throw("the {} of step {} covers {}, which it explains", what, step.id(), spotlight.keepClear[i]);
      }
    }
  };
  SceneObject& view = step.Object();
  if (const auto hand = BoundsOf(view, "Guide/Next/Hole/Arm/Hand")) expectClear("hand", *hand, true);
  if (const auto bubble = BoundsOf(view, "Guide/Speaker/Bubble")) {
    const auto face = BoundsOf(view, "Guide/Speaker/Bubble/Face");
    // The smallest rectangle around both parts is tested, so empty corners between the bubble and
    // a protruding face count as covered too.
    const Rect both =
        face ? Rect::FromMinMax(glm::min(bubble->min, face->min), glm::max(bubble->Max(), face->Max())) : *bubble;
    expectClear("bubble", both, false);
  }
}

void FollowStep(Playtest& game, const std::string& id) {
  const auto buttons = [&] { return TappableControls(id + "/Guide/Next"); };
  // After a restart the step is there only once the game is.
  const auto step = [&]() -> UI_TutorialStepController& { return TutorialManager::Instance().controller->Item(id); };
  // One step may need several taps, so it is waited for, checked and tapped again for as long as
  // it still shows.
  do {
    game.RunUntil([&] { return !buttons().empty(); }, 60.f, "step " + id);
    game.RunSeconds(kSettleSeconds);
    // The control may have gone while the game settled, and front() below needs a list that is not
    // empty.
    game.RunUntil([&] { return !buttons().empty(); }, 60.f, "step " + id);
    ExpectUncovered(step());
    game.Tap(buttons().front().point);
  } while (step().IsShowing());
}

void Follow(Playtest& game, Arguments& arguments) {
  while (!arguments.IsEmpty()) FollowStep(game, arguments.Word());
}

const RegisterCommands registered = {{"follow", Follow}};

}  // namespace
}  // namespace lf
