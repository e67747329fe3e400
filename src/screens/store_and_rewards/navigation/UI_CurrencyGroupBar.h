// The holdings that slide in over any page while prizes fly to them.
#pragma once

#include "economy/currency/CurrencyType.h"
#include "engine/app/Screen.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

// TODO: the bars, and each one's own place.
class UI_CurrencyGroupBar : public Component, public IViewElementInjectable {
 public:
  LF_NESTED_ENUM(CurrencyShow, None = 0, IAP = 1, STARDUST = 2, STORETOKEN = 4, COIN = 8);

  CurrencyShow showWhich = CurrencyShow::None;

  Vec3 GetCurrencyPosition(CurrencyType /*type*/) const { return {Screen::Size() * Vec2(0.5f, 0.95f), 0.f}; }
};
LF_FLAG_OPERATORS(UI_CurrencyGroupBar::CurrencyShow)

}  // namespace lf
