// The calendar of the seven-day prize.
// TODO: the seven boxes and the claim.
#pragma once

#include "engine/core/DateTime.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class UI_DailyRewardDialog : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  DateTime targetDate;

  void SetDate(DateTime date) { targetDate = date; }
};

}  // namespace lf
