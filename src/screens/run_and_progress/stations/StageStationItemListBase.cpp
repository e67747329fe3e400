/*
 * Binds a station's offers to a fixed row of slots by position: offer i goes to viewer i. SetData
 * stores the offers and refreshes the slots, and the refresh runs Init first, so the viewers exist
 * before data is shown in them. Each slot's toggle joins the list's one group, through which a
 * press that slides off clears the selection.
 */
#include "screens/run_and_progress/stations/StageStationItemListBase.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "view/elements/ViewElement.h"

namespace lf {

void UI_ItemViewerBase::Describe(Type<UI_ItemViewerBase>& t) {
  t.Field("UseHoldPreview", &UI_ItemViewerBase::UseHoldPreview);
}

Toggle& UI_ItemViewerBase::GetToggle() const { return Object().RequireComponent<Toggle>(); }

void UI_ItemViewerBase::OnPointerDown(const PointerEvent& event) {
  if (UseHoldPreview && GetToggle().IsEnabled() && GetRect().WorldBounds().Contains(event.position)) {
    GetToggle().SetIsOn(true);
  }
}

void UI_ItemViewerBase::OnPointerUp(const PointerEvent& event) {
  ToggleGroup* group = GetToggle().Group();
  if (UseHoldPreview && group && !GetRect().WorldBounds().Contains(event.position)) group->SetAllTogglesOff();
}

void StageStationItemListBase::Init() {
  if (isInit) return;
  UI_ButtonListBase::Init();
  for (const Ref<Selectable>& selectable : itemSelectables) {
    SceneObject& slot = selectable->Object();
    UI_ItemViewerBase& viewer = slot.RequireComponent<UI_ItemViewerBase>();
    // The size before the slot is added, so the first is 0 and a name such as "Item(Clone)"
    // becomes "Item00".
    viewer.index = static_cast<int>(viewers.size());
    slot.name = Strings::Replace(slot.name, "(Clone)", Format("{:02}", viewer.index));
    viewer.GetToggle().SetEnabled(false);
    viewer.GetToggle().SetGroup(&Group());
    viewers.emplace_back(&viewer);
  }
}

ToggleGroup& StageStationItemListBase::Group() const { return Object().RequireComponent<ToggleGroup>(); }

void StageStationItemListBase::SetData(StationOffers offers) {
  // Checked before the move, so a list that is too long leaves the earlier offers in place.
  if (offers.size() > maxButtonCount) Throw("A station's list cannot show {} offers", offers.size());
  data = std::move(offers);
  FreshAllViewer();
}

void StageStationItemListBase::FreshAllViewer() {
  Init();
  for (size_t i = 0; i < viewers.size(); ++i) {
    viewers[i]->Object().SetActive(i < data.size());
    // Slots past the last offer are hidden and keep their old content.
    if (i < data.size()) viewers[i]->FreshViewer(*data[i]);
  }
}

void StageStationItemListBase::OnShow() {
  // Offers arrive only through SetData, which has created the viewers by then.
  for (size_t i = 0; i < data.size(); ++i) viewers[i]->Object().RequireComponent<ViewElement>().OnShow();
}

void StageStationItemListBase::SetAllViewerSelectableEnable(bool isEnabled) {
  for (const Ref<Selectable>& selectable : itemSelectables) selectable->SetEnabled(isEnabled);
}

void StageStationItemListBase::SetAllToggleIsOnWithoutNotify(bool isOn) {
  for (const Ref<UI_ItemViewerBase>& viewer : viewers) viewer->GetToggle().SetIsOnWithoutNotify(isOn);
}

void StageStationItemListBase::OnStartShow() {
  OnShow();
  FreshAllViewer();
}

}  // namespace lf
