/*
 * Shows the monthly pass and claims the prize of the day. OnStartShow fills the texts and asks
 * CheckPrize whether a prize is due, which decides between the claim and the back button. Both
 * cases share the stamp animation: with nothing due it plays at once as a mark, and after a claim
 * its end closes the page and grants the prize.
 */
#include "screens/store_and_rewards/passes/UI_MonthyPrizeDialog.h"

#include "economy/passes/MonthPrizeSystem.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "screens/store_and_rewards/passes/DayStamp.h"
#include "view/ViewPages.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

const RegisterTypes<UI_MonthyPrizeDialog> registered;

constexpr const char* kDatePattern = "yyyy/MM/dd";

}  // namespace

void UI_MonthyPrizeDialog::Describe(Type<UI_MonthyPrizeDialog>& t) {
  t.Field("backBtn", &UI_MonthyPrizeDialog::backBtn)
      .Field("claimBtn", &UI_MonthyPrizeDialog::claimBtn)
      .Field("availableDateText", &UI_MonthyPrizeDialog::availableDateText)
      .Field("dayText", &UI_MonthyPrizeDialog::dayText)
      .Field("amountText", &UI_MonthyPrizeDialog::amountText)
      .Field("stamp", &UI_MonthyPrizeDialog::stamp);
}

void UI_MonthyPrizeDialog::OnCreated() {
  backBtn->onClick.Add(this, [this] {
    MonthPrizeSystem::Instance().isDialogShowFinish = true;
    ClosePage();
  });
  claimBtn->onClick.Add(this, [this] { Clame(); });
}

void UI_MonthyPrizeDialog::ClosePage() { UIManager::LeaveOverlay(ViewPages::MonthlyPassRewardDialog); }

void UI_MonthyPrizeDialog::OnStartShow() {
  const MonthPrizeSystem& pass = MonthPrizeSystem::Instance();
  availableDateText->SetParameter("time",
                                  pass.startDate.ToString(kDatePattern) + "~" + pass.endDate.ToString(kDatePattern));
  amountText->SetText(Format("x{}", pass.CurrentPrizeAmount()));
  dayText->SetParameter("amount", Format("{}/{}", pass.GetDayCount(), MonthPrizeSystem::kDaysShown));

  const bool isDue = pass.CheckPrize();
  claimBtn->Object().SetActive(isDue);
  // Undoes the disabling by a claim in an earlier show.
  claimBtn->SetInteractable(true);
  backBtn->Object().SetActive(!isDue);
  // Clears the stamp of the last show, so that it starts absent and is then animated in when
  // nothing is due.
  stamp->SetStamped(false);
  if (!isDue) PlayGetAnimation(false);
}

void UI_MonthyPrizeDialog::PlayGetAnimation(bool isPrize) {
  // The stamp plays in both cases; the returned tween is needed just for a claim, to know when it
  // ends.
  const Tween fade = stamp->Play(0.3f);
  if (!isPrize) return;
  // A second claim would grant nothing, but would let the next promotion start over the reward pages.
  claimBtn->SetInteractable(false);
  // The prize is granted when the stamp finishes, not at the tap. The page is told to leave first,
  // ahead of whatever GetPrize sets off.
  fade.OnComplete({this, [this] {
                     ClosePage();
                     MonthPrizeSystem::Instance().GetPrize();
                   }});
}

}  // namespace lf
