/*
 * Draws the key count, the fill of the bar and the countdown from the chest system's status. While
 * the element is shown, OnFrame redraws it from fresh values, so nothing has to announce a change.
 * The update flag opens that path in OnStartShow and closes it when leaving starts.
 */
#include "screens/store_and_rewards/chests/UI_UnlockKeyBar.h"

#include "economy/chests/ChestSystem.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "view/Overlays.h"
#include "view/ViewPages.h"
#include "view/kit/UI_ProgressBar.h"

namespace lf {
namespace {
const RegisterTypes<UI_UnlockKeyBar> registered;
}

void UI_UnlockKeyBar::Describe(Type<UI_UnlockKeyBar>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("progressBar", &UI_UnlockKeyBar::progressBar)
      .Field("keyCountText", &UI_UnlockKeyBar::keyCountText)
      .Field("keyIcon", &UI_UnlockKeyBar::keyIcon)
      .Field("fullTip", &UI_UnlockKeyBar::fullTip);
}

void UI_UnlockKeyBar::ShowKeyStore() { Overlays::Show(ViewPages::PurchaseChestUnlockPack); }

void UI_UnlockKeyBar::OnStarted() { Object().RequireComponent<Button>().onClick.Add(this, ShowKeyStore); }

void UI_UnlockKeyBar::OnStartShow() {
  update = true;
  RefreshView();
}

void UI_UnlockKeyBar::OnFrame() {
  if (update) RefreshView();
}

void UI_UnlockKeyBar::RefreshView() {
  const ChestStatus& status = ChestSystem::Instance().chestSystemStatus;
  const int held = status.CurrentAvaliableUnlockKeyCount();
  const int cap = status.MaxAvaliableUnlockKeyCount();
  const int left = status.UnlockKeyLeftTime();
  keyCountText->SetText(Format("{}/{}", held, cap));
  // Fullness is judged by the time left being zero, not by comparing held with cap, and the bar's
  // term below follows the same value.
  fullTip->SetActive(left == 0);
  // Minutes are not wrapped into hours: 125 gives 02 and 05, and 3700 gives 61 and 40.
  const std::string time = Format("{:02}:<size=90%>{:02}</size>", left / 60, left % 60);
  // The casts keep the fraction: 2 keys of 5 fill 0.4 of the bar, where integer division would
  // give 0.
  progressBar->SetProgress({left > 0 ? "Cabin/ChestKey_Filling" : "Cabin/ChestKey_BarFull", "time", time, ""},
                           static_cast<float>(held) / static_cast<float>(cap), keyIcon);
}

}  // namespace lf
