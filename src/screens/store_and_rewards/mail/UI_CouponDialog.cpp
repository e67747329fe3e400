/*
 * Passes the typed code to the coupon system and locks the dialog while that system cools down.
 * Refresh runs on enabling and on each frame, deriving the state of the controls from the text and
 * the cooldown, so neither a keystroke nor the end of the wait needs a handler.
 */
#include "screens/store_and_rewards/mail/UI_CouponDialog.h"

#include "economy/coupons/CouponSystem.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "view/ViewPages.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {
const RegisterTypes<UI_CouponDialog> registered;
}

void UI_CouponDialog::Describe(Type<UI_CouponDialog>& t) {
  t.Field("exchangeBtn", &UI_CouponDialog::exchangeBtn)
      .Field("cancelBtn", &UI_CouponDialog::cancelBtn)
      .Field("inputField", &UI_CouponDialog::inputField)
      .Field("waitHintParams", &UI_CouponDialog::waitHintParams);
}

void UI_CouponDialog::OnCreated() {
  exchangeBtn->onClick.Add(this, [this] {
    CouponSystem::Instance().RedeemCoupon(inputField->GetText());
    // Cleared only after the code was read. The empty field also disables the exchange button at
    // the next Refresh.
    inputField->SetText({});
  });
  cancelBtn->onClick.Add(this, [] { UIManager::LeaveOverlay(ViewPages::CouponDialog); });
}

void UI_CouponDialog::Refresh() {
  const CouponSystem& coupons = CouponSystem::Instance();
  const bool isCooling = coupons.IsColdDowning();
  exchangeBtn->SetInteractable(!isCooling && !inputField->GetText().empty());
  inputField->SetInteractable(!isCooling);
  waitHintParams->Object().SetActive(isCooling);
  // The fraction is dropped, so 2.9 shows as 2, and the last part of a second shows 0 while the
  // dialog is still locked.
  if (isCooling) waitHintParams->SetParameter("time", TruncateToInt(coupons.LeftTime()));
}

}  // namespace lf
