// The seven days of the login calendar, and the button that claims those which are due.
#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class LocalizeParams;
class ReferenceLinker;

class UI_DailyRewardDialog : public Component, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  static void Describe(Type<UI_DailyRewardDialog>& t);

  // The day that the next show is for.
  void SetDate(DateTime date) { targetDate = date; }
  void ClosePage();

  void OnBeforeShow() override;
  void OnStartShow() override;

 private:
  void OnCreated() override;
  void FillDay(int index);
  Routine Claim();

  // Each has a DayStamp, and links "Icon", "Text_Amount", "Text_Day", "Btn" and "Due".
  std::vector<Ref<ReferenceLinker>> prizeBox;
  Ref<Button> backBtn;
  Ref<Button> claimBtn;
  Ref<LocalizeParams> availableDateText;
  DateTime targetDate;
};

}  // namespace lf
