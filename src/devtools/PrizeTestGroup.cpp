/*
 * Grants the prizes of a test group and shows them on the reward page, or previews its chest in
 * the chest dialog. OpenPrize sorts mixed prizes into plain results and opened chests, which the
 * reward page takes as two lists. ShowChestInfo grants nothing.
 */
#include "devtools/PrizeTestGroup.h"

#include "economy/chests/ChestSystem.h"
#include "economy/prizes/PrizeManager.h"
#include "engine/reflect/Type.h"
#include "screens/store_and_rewards/chests/UI_ChestDialog.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<PrizeTestGroup> registered;

}  // namespace

void PrizeTestGroup::Describe(Type<PrizeTestGroup>& t) {
  t.Field("id", &PrizeTestGroup::id)
      .Field("theme", &PrizeTestGroup::theme)
      .Field("adType", &PrizeTestGroup::adType)
      .Field("prizes", &PrizeTestGroup::prizes)
      .Field("chestSettingId", &PrizeTestGroup::chestSettingId);
}

void PrizeTestGroup::OpenPrize() const {
  RewardViewManager::Prizes results;
  RewardViewManager::Chests chests;
  for (const MixedPrize& prize : prizes) {
    if (!prize.IsChest()) {
      // One normal prize can yield several results, so they are added one by one.
      for (const PrizeResult& result : PrizeManager::GetNormalPrizeResult(prize.normalPrize)) results.push_back(result);
    } else if (const auto chest = ChestSystem::Instance().OpenChestDirectly(
                   prize.chestPrize.chestSettingId, ChestSystem::GenerateChestInstanceId("Test"))) {
      // A chest that could not be opened gives no value and is left out of the page.
      chests.push_back(*chest);
    }
  }
  RewardViewManager::Instance().ShowGetRewardPage(results, chests, {}, {this, [] { Log::Info("Extra Btn Click !!!"); }},
                                                  adType, theme);
}

void PrizeTestGroup::ShowChestInfo() const {
  ViewController& pages = ViewController::Instance();
  const Ref<UI_ChestDialog> dialog = pages.GetInjectionInstance<UI_ChestDialog>();
  // The dialog gets its chest before the page is shown or refreshed, so it never draws the
  // previous one.
  dialog->SetChest(chestSettingId, UI_ChestDialog::kPreview, 1);
  if (pages.IsOverPageLive(ViewPages::ChestOpenDialog_NoKeyBar)) {
    // The page is already open, so its view is redrawn instead of the page being set again.
    dialog->RefreshView();
  } else {
    ViewController::OverlayPageChanger().SetPage(ViewPages::ChestOpenDialog_NoKeyBar).Show();
  }
}

}  // namespace lf
