/*
 * Fills the battle pass page each time it is shown and again after a purchase attempt. RefreshView
 * is the single path for this: it updates the header, splits the current index into whole steps
 * and a remainder, and passes both to the rows. The rows are requested from two pools on the first
 * refresh and kept in cachedRow, so later refreshes only redraw them. The second class is a
 * separate label that shows the time left.
 */
#include "screens/store_and_rewards/passes/UI_BattlePassWindow.h"

#include "economy/currency/CurrencyManager.h"
#include "economy/passes/BattlePassSystem.h"
#include "economy/store/Buyable.h"
#include "economy/store/StoreSystem.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "screens/store_and_rewards/passes/UI_BattlePassRow.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<UI_BattlePassWindow, UI_ShowBattlePassLeftTime> registered;

constexpr int kBigRowEvery = 5;

}  // namespace

void UI_BattlePassWindow::Describe(Type<UI_BattlePassWindow>& t) {
  t.Field("passBuyBtn", &UI_BattlePassWindow::passBuyBtn)
      .Field("passOwnedMark", &UI_BattlePassWindow::passOwnedMark)
      .Field("infoBtn", &UI_BattlePassWindow::infoBtn)
      .Field("row", &UI_BattlePassWindow::row)
      .Field("rowBig", &UI_BattlePassWindow::rowBig)
      .Field("root", &UI_BattlePassWindow::root)
      .Field("amountText", &UI_BattlePassWindow::amountText)
      .Field("timeParams", &UI_BattlePassWindow::timeParams);
}

void UI_BattlePassWindow::OnCreated() {
  // The pools have to exist before the first RefreshView, which requests the rows from them.
  rowPool = ViewElementRequestedPool(row);
  bigRwoPool = ViewElementRequestedPool(rowBig);
  passBuyBtn->onClick.Add(this, [this] {
    // The button still reacts once the pass is owned, so ownership is tested at the tap.
    if (!BattlePassSystem::Instance().specialPass) ShowBuyWindow();
  });
  infoBtn->onClick.Add(this, [this] {
    UI_MessageBubble::Show(Localization::Translate("BattlePass/BattlePassTicket_Describe"), infoBtn->GetRect(),
                           UI_MessageBubble::TriPosition::Up);
  });
}

void UI_BattlePassWindow::RefreshView() {
  const BattlePassSystem& pass = BattlePassSystem::Instance();
  amountText->SetText(std::to_string(CurrencyManager::Instance().GetCurrency(CurrencyType::StoreToken)->amount));
  timeParams->SetParameter("time", pass.GetLeftTime());
  passOwnedMark->SetActive(pass.specialPass);

  // A current index of 4.3 gives progress 4 and left 0.3.
  const int progress = TruncateToInt(pass.CurrentIndex());
  const float left = pass.CurrentIndex() - static_cast<float>(progress);
  // SetRow runs just here, so what it derives from progress stays fixed for as long as the rows
  // are kept.
  if (cachedRow.empty()) SetupRow(progress);
  for (const Ref<UI_BattlePassRow>& shown : cachedRow) shown->Refresh(progress, left);
}

void UI_BattlePassWindow::SetupRow(int progress) {
  const BattlePassSetting& setting = BattlePassSystem::GetSetting();
  // MaxPrize() is excluded: a start of 1 and a maximum of 11 give steps 1 to 10, with the big row
  // for 5 and 10.
  for (int index = setting.startIndex; index < setting.MaxPrize(); ++index) {
    ViewElementRequestedPool& pool = index % kBigRowEvery == 0 ? bigRwoPool : rowPool;
    cachedRow.emplace_back(pool.Request<UI_BattlePassRow>(root))->SetRow(progress, index);
  }
}

void UI_BattlePassWindow::ShowBuyWindow() {
  const Ref<Buyable> ticket = StoreSystem::Instance().GetBuyable("battle_pass");
  // Drops the listener of an earlier opening, or each further opening would add one more refresh
  // per result.
  ticket->OnBuyResult.RemoveAllOf(this);
  // The result is ignored, since RefreshView reads ownership from BattlePassSystem itself.
  ticket->OnBuyResult.Add(this, [this](bool) { RefreshView(); });
  ticket->DoConfirm();
}

void UI_ShowBattlePassLeftTime::Describe(Type<UI_ShowBattlePassLeftTime>& t) {
  t.Base<ViewElementLifeCycle>().Field("text", &UI_ShowBattlePassLeftTime::text);
}

// The time is written once per show and does not count down while the label stays up.
void UI_ShowBattlePassLeftTime::OnStartShow() {
  text->SetText(Localization::Translate("BattlePass/TimeTip", {{"time", BattlePassSystem::Instance().GetLeftTime()}}));
}

}  // namespace lf
