// What a player can see and touch on the screen as it stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

struct Control {
  std::string path;
  // In viewport units: a point at which a press reaches it.
  Vec2 point;
};

// Without their tags.
std::vector<std::string> VisibleTexts();
bool IsTextVisible(std::string_view part);

std::vector<Control> TappableControls();
// Those whose path ends in `name`, in the order of the scene. "(Clone)" is left out of paths, and "Row[2]" picks the
// second match.
std::vector<Control> TappableControls(std::string_view name);

// Whether that page or overlay is up and nothing moves on its way there: no page, no sweep of the splash, no camera
// on its way home. Fails on a page that does not exist.
bool IsUpAndStill(const std::string& page);

// The page, the overlays, the texts and the controls.
std::string DescribeScreen();

}  // namespace lf
