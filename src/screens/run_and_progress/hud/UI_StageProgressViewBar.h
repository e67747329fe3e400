// The bar along the top of a run: the stage's title, the icons of the hero's states, and the map button.
#pragma once

#include <string>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Localize;

class UI_StageProgressViewBar : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  Ref<Localize> stageName;
  Ref<Button> openMapBtn;
  Ref<SceneObject> effectIconContainer;  // the hero's effects hang their icons here

  static void Describe(Type<UI_StageProgressViewBar>& t);

  void SetStageName(const std::string& text);
  void OnStartShow() override { SetStageName({}); }

 protected:
  void OnCreated() override;
};

}  // namespace lf
