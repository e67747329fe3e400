// Names the stage that the run has reached.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

// TODO: the name and the map button.
class UI_StageProgressViewBar : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  Ref<SceneObject> effectIconContainer;
};

}  // namespace lf
