/*
 * Fills the event information overlay from the chapter it was given: the banner, the description
 * and one box for each reward in the view list. The boxes come from a pool and go back to it at
 * the start of a redraw, so repeated redraws do not pile them up.
 */
#include "screens/run_and_progress/events/UI_EventInfoDialog.h"

#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "progression/chapters/ChapterInterfaces.h"
#include "view/ViewPages.h"
#include "view/kit/UIManager.h"
#include "view/kit/UI_RewardBox.h"

namespace lf {
namespace {
const RegisterTypes<UI_EventInfoDialog> registered;
}

void UI_EventInfoDialog::Describe(Type<UI_EventInfoDialog>& t) {
  t.Field("banner", &UI_EventInfoDialog::banner)
      .Field("InfoMsg", &UI_EventInfoDialog::InfoMsg)
      .Field("rewardRoot", &UI_EventInfoDialog::rewardRoot)
      .Field("rewardBox", &UI_EventInfoDialog::rewardBox)
      .Method("Leave", &UI_EventInfoDialog::Leave);
}

void UI_EventInfoDialog::RefreshView() {
  rewardBoxPool.RecoveryAll();
  // The boxes are back in the pool by now, so without a chapter no old rewards remain, while the
  // banner and the text keep what they last showed.
  if (!chapter) return;
  banner.Show(*chapter);
  InfoMsg->SetTerm(chapter->GetInfoDescriptionTerm());
  for (const CurrencyUsageData& reward : chapter->GetViewRewardList()) {
    rewardBoxPool.Request<UI_RewardBox>(rewardRoot)->SetCurrency(reward, false, false);
  }
}

void UI_EventInfoDialog::Leave() { UIManager::LeaveOverlay(ViewPages::EventInfoDialog); }

}  // namespace lf
