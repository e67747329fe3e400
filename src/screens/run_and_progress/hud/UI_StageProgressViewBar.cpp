/*
 * Shows the stage's title over a run and leads to the pause menu. The title is pushed in through
 * SetStageName and is emptied at each show, so whoever sets it must do so after the show has
 * started.
 */
#include "screens/run_and_progress/hud/UI_StageProgressViewBar.h"

#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Button.h"
#include "screens/run_and_progress/hud/UI_PauseMenu.h"
#include "view/kit/LocalizeExtensions.h"

namespace lf {
namespace {

const RegisterTypes<UI_StageProgressViewBar> registered;

}  // namespace

void UI_StageProgressViewBar::Describe(Type<UI_StageProgressViewBar>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("stageName", &UI_StageProgressViewBar::stageName)
      .Field("openMapBtn", &UI_StageProgressViewBar::openMapBtn)
      .Field("effectIconContainer", &UI_StageProgressViewBar::effectIconContainer);
}

void UI_StageProgressViewBar::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  // The button lands on the owned items, not on the chapter tab.
  openMapBtn->onClick.Add(this, [] { UI_PauseMenu::Open(UI_PauseMenu::kOwnedItemsTab); });
}

void UI_StageProgressViewBar::SetStageName(const std::string& text) { LocalizeExtensions::SetText(*stageName, text); }

}  // namespace lf
