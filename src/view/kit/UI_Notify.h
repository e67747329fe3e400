// Base of the red dots, which say that there is something to collect or do.
#pragma once

namespace lf {

// TODO: the kinds of notice, and the components that show them.
class UI_Notify {
 public:
  // Has every live dot look again.
  static void Refresh() {}
};

}  // namespace lf
