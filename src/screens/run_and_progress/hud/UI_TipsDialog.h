// Suggests how to grow stronger after a lost run.
#pragma once

#include "engine/scene/Component.h"

namespace lf {

// TODO: the dialog.
class UI_TipsDialog : public Component {
 public:
  static Routine Show() { return {}; }
};

}  // namespace lf
