// A station's offers on its page: eight slots, of which those with an offer are shown.
#pragma once

#include "engine/ui/input/PointerEvent.h"
#include "stage/stations/StageStationItemData.h"
#include "view/elements/ViewElementLifeCycle.h"
#include "view/kit/buttons/UI_ButtonListBase.h"

namespace lf {

class Toggle;
class ToggleGroup;

// A slot. It sits beside a toggle and a view element.
class UI_ItemViewerBase : public Component, public IPressHandler {
 public:
  // The press selects the slot already, and sliding off before the release selects none.
  bool UseHoldPreview = true;
  int index = 0;  // in its list

  static void Describe(Type<UI_ItemViewerBase>& t);
  Toggle& GetToggle() const;
  virtual void FreshViewer(const StageStationItemDataUsageBase& data) = 0;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

// It sits beside the slots' toggle group.
class StageStationItemListBase : public UI_ButtonListBase, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  std::vector<Ref<UI_ItemViewerBase>> viewers;

  // Once. The toggles start disabled, until the station's entry is over.
  void Init() override;
  ToggleGroup& Group() const;

  void SetData(StationOffers offers);
  void FreshAllViewer();
  // Plays the transition of each slot that has an offer.
  void OnShow();
  void SetAllViewerSelectableEnable(bool isEnabled);
  void SetAllToggleIsOnWithoutNotify(bool isOn);

  void OnStartShow() override;

 private:
  StationOffers data;
};

}  // namespace lf
