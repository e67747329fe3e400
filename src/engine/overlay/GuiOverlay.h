// The base of a developer overlay: a component that lays out immediate-mode controls over everything else, once a
// frame while it is enabled. A game without one never starts the GUI.
#pragma once

#include "engine/overlay/Gui.h"
#include "engine/scene/Component.h"

namespace lf {

class GuiOverlay : public Component {
 public:
  virtual void OnGui(Gui& gui) = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace lf
