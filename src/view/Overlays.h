// Opens and closes overlays for the player, who may tap at any moment. The page controller refuses a request while the
// overlay is coming or going; these wait for that to end, and of the requests that wait only the latest counts.
#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace lf::Overlays {

// Does nothing to an overlay that is up.
void Show(std::string_view page);
// One that is up plays its show again. `onComplete` is not called if a later request takes this one's place.
void Replay(std::string_view page, Callback<> onComplete = {});
// Does nothing to an overlay that is not up.
void Leave(std::string_view page);

}  // namespace lf::Overlays
