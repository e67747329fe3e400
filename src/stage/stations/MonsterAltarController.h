// An altar that asks a question. Either answer only ends the visit, and no chapter leads here at present.
#pragma once

#include "stage/stations/StageStationBase.h"

namespace lf {

class MonsterAltarController : public StageStationBase<MonsterAltarController> {
 public:
  std::shared_ptr<DataGroup> randomItemData;  // from the pattern; nothing is drawn from it

  void Enter() override;
  void ViewEnter() override;
  void OnEnterEnd() override {}
  void ViewLeave() override;

  void ClickBtn(bool isAccept);
};

}  // namespace lf
