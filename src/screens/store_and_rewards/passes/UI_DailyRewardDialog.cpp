/*
 * Shows the login calendar as it stands on targetDate and claims the prizes that are due. SetDate
 * belongs before the show, because filling the days, choosing the button and claiming all use that
 * date. The page offers either the claim button or the back button. Both ways out set
 * isDialogShowFinish, but after a claim this waits until the reward page has completed.
 */
#include "screens/store_and_rewards/passes/UI_DailyRewardDialog.h"

#include "economy/passes/SevenDayPrizeSystem_v2.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "screens/store_and_rewards/passes/DayStamp.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "view/ViewPages.h"
#include "view/kit/UIManager.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<UI_DailyRewardDialog> registered;

SevenDayPrizeSystem_v2& Calendar() { return SevenDayPrizeSystem_v2::Instance(); }
void MarkFinished() { Calendar().isDialogShowFinish = true; }

}  // namespace

void UI_DailyRewardDialog::Describe(Type<UI_DailyRewardDialog>& t) {
  t.Field("prizeBox", &UI_DailyRewardDialog::prizeBox)
      .Field("backBtn", &UI_DailyRewardDialog::backBtn)
      .Field("claimBtn", &UI_DailyRewardDialog::claimBtn)
      .Field("availableDateText", &UI_DailyRewardDialog::availableDateText);
}

void UI_DailyRewardDialog::OnCreated() {
  backBtn->onClick.Add(this, [this] {
    MarkFinished();
    ClosePage();
  });
  claimBtn->onClick.Add(this, [this] { StartRoutine(Claim()); });
}

void UI_DailyRewardDialog::ClosePage() { UIManager::LeaveOverlay(ViewPages::DailyRewardDialog); }

// Runs on every show, so FillDay has to overwrite whatever the previous show left in the boxes.
void UI_DailyRewardDialog::OnBeforeShow() {
  for (int index = 0; index < SevenDayPrizeSystem_v2::cycleDuringDays; ++index) FillDay(index);
}

void UI_DailyRewardDialog::FillDay(int index) {
  const SevenDayPrizeSystem_v2::DayState day = Calendar().GetPrizeStateByIndex(index, targetDate);
  // Throws if there are fewer boxes than days in the cycle.
  ReferenceLinker& box = *prizeBox.at(index);
  box.Require<Image>("Icon").SetSprite(day.prize.GetViewIcon());
  box.Require<Text>("Text_Amount").SetText(day.prize.GetAmountString("{0}", "{0}~{1}"));
  // Indexes start at 0 but the label counts from 1, so index 0 reads as day 1.
  box.Require<LocalizeParams>("Text_Day").SetParameter("amount", index + 1);
  box.Require("Due").SetActive(day.IsDue());
  box.Object().RequireComponent<DayStamp>().SetStamped(day.isReceived);

  Button& button = box.Require<Button>("Btn");
  // Boxes are reused between shows; without this a tap would also open the bubbles of earlier
  // fills. The new listener copies the prize because `day` ends with this call.
  button.onClick.RemoveAllListeners();
  button.onClick.Add(
      &button, [&button, prize = day.prize] { UI_MessageBubble::Show(prize.GetDisplayName(), button.GetRect()); });
}

void UI_DailyRewardDialog::OnStartShow() {
  // A cycle that ends three days after the target date shows 3. At zero or below the text is
  // hidden.
  const int daysLeft = (Calendar().CycleEndDate() - targetDate).Days();
  availableDateText->SetParameter("amount", daysLeft);
  availableDateText->Object().SetActive(daysLeft > 0);

  const bool isDue = Calendar().ShouldGetPrize(targetDate);
  claimBtn->Object().SetActive(isDue);
  // Claim leaves the button disabled, so each show has to enable it again.
  claimBtn->SetInteractable(true);
  backBtn->Object().SetActive(!isDue);
}

Routine UI_DailyRewardDialog::Claim() {
  // Disabled before the first wait, so a second tap cannot start another claim during the
  // animation.
  claimBtn->SetInteractable(false);
  co_await Seconds(0.1f);
  for (int index = 0; index < SevenDayPrizeSystem_v2::cycleDuringDays; ++index) {
    // The stamps are played from the due state before GetPrize is called. Two due days take 0.1 +
    // 2 x 0.075 + 0.3 = 0.55 seconds until the prizes are granted.
    if (!Calendar().GetPrizeStateByIndex(index, targetDate).IsDue()) continue;
    prizeBox[index]->Object().RequireComponent<DayStamp>().Play();
    co_await Seconds(0.075f);
  }
  co_await Seconds(0.3f);

  const SevenDayPrizeSystem_v2::Claimed claimed = Calendar().GetPrize(targetDate);
  ClosePage();
  // The extra callback is empty, so the result page offers no doubling, whatever the ad type.
  RewardViewManager::Instance().ShowGetRewardPage(claimed.prizes, claimed.chests, {this, MarkFinished}, {},
                                                  AdType::Reward);
}

}  // namespace lf
