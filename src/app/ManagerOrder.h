// The one order in which the game's managers start. Each may rely on those before it.
#pragma once

namespace lf {

// Needs the design data and the page controller.
void InitManagersInOrder();

}  // namespace lf
