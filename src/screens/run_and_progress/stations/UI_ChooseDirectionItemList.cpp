/*
 * Lets the player pick one road of a fork and passes its index on when the button is tapped. Init
 * clears the previous choice, OnShow locks the button and sets the default texts, and ShowItems
 * takes a pooled toggle for each road. A toggle that turns on calls Select, which keeps the index,
 * unlocks the button and shows that road's texts.
 */
#include "screens/run_and_progress/stations/UI_ChooseDirectionItemList.h"

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "stage/StagePatternSelectNextNodeStage.h"
#include "stage/stations/StationPage.h"
#include "view/kit/decorations/TextDecorations.h"

namespace lf {
namespace {

const RegisterTypes<UI_ChooseDirectionItemList> registered;

constexpr StationPage kPage{ViewPages::ChooseDirection};
constexpr const char* kDefaultTitleKey = "Branch_Default_Title";

Button& OkButton() { return kPage.Part<Button>("OKBtn", "Button"); }

}  // namespace

void UI_ChooseDirectionItemList::Describe(Type<UI_ChooseDirectionItemList>& t) {
  using Self = UI_ChooseDirectionItemList;
  t.Base<ViewElementLifeCycle>()
      .Field("itemTemplate", &Self::itemTemplate)
      .Field("itemConatiner", &Self::itemConatiner)
      .Field("toggleGroup", &Self::toggleGroup)
      .Field("leftIcon", &Self::leftIcon)
      .Field("middleIcon", &Self::middleIcon)
      .Field("rightIcon", &Self::rightIcon);
}

void UI_ChooseDirectionItemList::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  itemPool = ViewElementRequestedPool(itemTemplate, [](ViewElement& item) {
    Toggle& toggle = item.Object().RequireComponent<Toggle>();
    // A pooled toggle still carries the listener for its former road. Left in place, it would call
    // Select for that road as well as the new one.
    toggle.onValueChanged.RemoveAllListeners();
    toggle.SetGroup(nullptr);
    toggle.SetIsOnWithoutNotify(false);
  });
}

void UI_ChooseDirectionItemList::Init() {
  itemPool.RecoveryAll();
  selectIndex.reset();
  // Allows a state with no road chosen. Select withdraws this, so a second tap on the chosen
  // toggle cannot clear it.
  toggleGroup->allowSwitchOff = true;
}

void UI_ChooseDirectionItemList::OnShow() {
  OkButton().SetInteractable(false);
  SetText({.stageId = {}, .title = kDefaultTitleKey, .content = "Branch_Default_Des"});
}

void UI_ChooseDirectionItemList::ShowItems() {
  // The fork must be set before this call, as it is read here without a check.
  const std::vector<NodeStage::NextNodeInfo>& roads = patternSelectNextNodeStage->stage->nextNodeInfos;
  const int last = static_cast<int>(roads.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const SceneObject& item = itemPool.Request(itemConatiner)->Object();
    ReferenceLinker& parts = item.RequireComponent<ReferenceLinker>();
    // Three roads get left, middle and right; two get left and right; a single road gets the left
    // icon.
    parts.Require<Image>("Image").SetSprite(i == 0 ? leftIcon : i == last ? rightIcon : middleIcon);
    parts.Require<Localize>("Name").SetTerm("Chapter/" + roads[i].title);

    Toggle& toggle = item.RequireComponent<Toggle>();
    toggle.SetGroup(toggleGroup.Get());
    // The listener holds its own copy of the road, so it does not depend on the fork's list later.
    toggle.onValueChanged.Add(this, [this, i, road = roads[i]](bool isOn) {
      if (isOn) Select(i, road);
    });
  }
}

void UI_ChooseDirectionItemList::Select(int index, const NodeStage::NextNodeInfo& road) {
  selectIndex = index;
  OkButton().SetInteractable(true);
  toggleGroup->allowSwitchOff = false;
  SetText(road);
}

void UI_ChooseDirectionItemList::SetText(const NodeStage::NextNodeInfo& road) {
  auto& dialog = kPage.Element<UI_TitleContentTextBinder>("DialogBox");
  dialog.SetTitle(ChapterText(road.title), ChapterText(kDefaultTitleKey));
  dialog.SetDes(ChapterText(road.content));
}

void UI_ChooseDirectionItemList::OnClickOKButton() {
  // Tests whether an index is present, not its value, so road 0 counts as a choice.
  if (selectIndex && patternSelectNextNodeStage) patternSelectNextNodeStage->SetNextNodeStage(*selectIndex);
}

void UI_ChooseDirectionItemList::OnBeforeLeave() {
  ViewElementLifeCycle::OnBeforeLeave();
  OnLeave();
}

}  // namespace lf
