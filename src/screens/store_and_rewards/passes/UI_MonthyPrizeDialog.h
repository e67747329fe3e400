// The monthly pass: its dates, which day it is, and the button that claims today's gems.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class DayStamp;
class LocalizeParams;
class Text;

class UI_MonthyPrizeDialog : public Component, public IViewElementLifeCycle {
 public:
  static void Describe(Type<UI_MonthyPrizeDialog>& t);

  void Clame() { PlayGetAnimation(true); }
  void ClosePage();
  // Without `isPrize` it only shows that today's gems were taken.
  void PlayGetAnimation(bool isPrize);

  void OnStartShow() override;

 private:
  void OnCreated() override;

  Ref<Button> backBtn;
  Ref<Button> claimBtn;
  Ref<LocalizeParams> availableDateText;
  Ref<LocalizeParams> dayText;
  Ref<Text> amountText;
  Ref<DayStamp> stamp;
};

}  // namespace lf
