/*
 * Fills the list of prize boxes on the reward pages and fits the corner ornaments of the frame
 * around it. Each append puts one pooled box under the root, starts a layout pass that runs a
 * frame later, and plays a sound. It also turns off the inherited autoRecovery flag, so
 * OnBeforeLeave keeps the boxes and the caller has to clear them with RemoveAllRewardBox.
 */
#include "screens/store_and_rewards/rewards/UI_GetReward_ItemList.h"

#include <algorithm>

#include "app/audio/AudioController.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "progression/stones/StoneStatus.h"
#include "screens/run_and_progress/stones/UI_StoneBox.h"
#include "view/ViewController.h"
#include "view/kit/buttons/HapticButton.h"
#include "view/kit/buttons/UI_BtnAd.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<UI_GetReward_ItemList, UI_GetReward_Board> registered;

// Two rows of prize boxes (200 high, 16 apart) inside a padding of 10. A longer list scrolls to its newest row, and
// at this height it stops on a row's edge instead of showing the row above it cut in half.
constexpr float kMaxListHeight = 10.f + 200.f + 16.f + 200.f + 10.f;

// The stone box pool is given this function in OnCreated. It undoes what AppendOneStone set up for
// a press, so that a box used again does not show the bubble of its former stone.
void ReleaseStoneBox(ViewElement& element) {
  UI_StoneBox& box = element.Object().RequireComponent<UI_StoneBox>();
  box.forceShowEquipHint = false;
  box.hapticButton->SetInteractable(false);
  box.overrideClickAction = {};
}

}  // namespace

UI_GetReward_ItemList& UI_GetReward_ItemList::Get() {
  return *Ref(ViewController::Instance().GetInjectionInstance<UI_GetReward_ItemList>());
}

void UI_GetReward_ItemList::Describe(Type<UI_GetReward_ItemList>& t) {
  t.Base<UI_ViewPageNeedRewardBox>()
      .Field("adBtn", &UI_GetReward_ItemList::adBtn)
      .Field("rewardBoxRoot", &UI_GetReward_ItemList::rewardBoxRoot)
      .Field("stoneBoxTemplate", &UI_GetReward_ItemList::stoneBoxTemplate)
      .Field("scrollRect", &UI_GetReward_ItemList::scrollRect);
}

void UI_GetReward_ItemList::OnCreated() {
  UI_ViewPageNeedRewardBox::OnCreated();
  stoneBoxPool = ViewElementRequestedPool(stoneBoxTemplate, ReleaseStoneBox);
}

void UI_GetReward_ItemList::OnBeforeLeave() {
  if (autoRecovery) RemoveAllRewardBox();
}

// Runs before the box is generated. The layout pass may be started this early because it waits a
// frame before it measures, and by then the box is in the list.
void UI_GetReward_ItemList::PrepareRewardBox(GetRewardTheme theme) {
  autoRecovery = checkUseable = false;
  isSpecial = theme == GetRewardTheme::Double;
  StartRoutine(RebuildLayout());
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_ChestItemGain);
}

void UI_GetReward_ItemList::AppendOneReward(CurrencyUsageData currency, GetRewardTheme theme) {
  PrepareRewardBox(theme);
  GenerateRewardOneBox(*rewardBoxRoot, currency);
}

void UI_GetReward_ItemList::AppendOneReward(std::shared_ptr<Sprite> icon, int amount, GetRewardTheme theme,
                                            const std::string& text, bool useGlow) {
  PrepareRewardBox(theme);
  GenerateRewardOneBox(*rewardBoxRoot, std::move(icon), text, amount, useGlow);
}

void UI_GetReward_ItemList::AppendOneStone(const std::shared_ptr<StoneStatus>& stone, bool isOwnedHint) {
  autoRecovery = false;
  const std::string title = Localization::Translate(stone->TitleTerm());
  UI_StoneBox* box = stoneBoxPool.Request<UI_StoneBox>(*rewardBoxRoot);
  box->showAromor = false;
  box->showLevel = true;
  box->showNotifyHint = false;
  box->forceShowEquipHint = true;
  box->isOwnedHint = isOwnedHint;
  // A stone without a title has nothing to put in a bubble, so its box takes no presses. The title
  // is captured by value below, as the press comes long after this call.
  box->hapticButton->SetInteractable(!title.empty());
  box->overrideClickAction = {box, [box, title] { UI_MessageBubble::Show(title, box->GetRect()); }};
  box->SetStone(stone);
  StartRoutine(RebuildLayout());
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_StoneGet);
}

void UI_GetReward_ItemList::RemoveAllRewardBox() {
  rewardBoxPool.RecoveryAll();
  stoneBoxPool.RecoveryAll();
}

void UI_GetReward_ItemList::ShowAdBtn(Callback<RewardResult> OnAdClick, AdType adType,
                                      const std::string& analysicData) {
  UI_BtnAd& button = adBtn->Object().RequireComponent<UI_BtnAd>();
  button.adType = adType;
  button.analysicData = analysicData;
  button.SetOnAdShowResult(std::move(OnAdClick));
  adBtn->OnShow(true);
  button.GetComponentInChildren<Localize>()->SetParameter("ad", adType == AdType::Reward ? "6" : "7");
  // The button and its new text can change the space that is needed, so the layout is redone at
  // once.
  Layout::RebuildNow(Object());
}

Routine UI_GetReward_ItemList::RebuildLayout() {
  co_await NextFrame();
  Layout::RebuildNow(*rewardBoxRoot);
  RectTransform& view = scrollRect->GetRect();
  // One row needs 10 + 200 + 10 = 220, and the view shrinks to that. Three rows need 10 + 3 * 200
  // + 2 * 16 + 10 = 652, and the view stops at 436 and scrolls.
  view.SetSize({view.Size().x, std::clamp(rewardBoxRoot->GetRect().Size().y, 0.f, kMaxListHeight)});
  // Boxes appended in quick succession each start a scroll, and two of them would pull at the same
  // position.
  KillTweens(scrollRect);
  TweenScrollY(scrollRect, 0.f, 0.2f);
}

void UI_GetReward_Board::Describe(Type<UI_GetReward_Board>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("flower_LB", &UI_GetReward_Board::flower_LB)
      .Field("flower_RB", &UI_GetReward_Board::flower_RB)
      .Field("flower_LT", &UI_GetReward_Board::flower_LT)
      .Field("flower_RT", &UI_GetReward_Board::flower_RT);
}

// For a parent 600 high, the lower pair gets a top offset of -300 and the upper pair a bottom
// offset of 300, while x stays as it was. The sizes do not follow the parent by themselves, so
// call this again if its height changes while the board is shown.
void UI_GetReward_Board::RefreshSize() {
  const float half = 0.5f * Object().Parent()->GetRect().Size().y;
  for (const auto& lower : {flower_LB, flower_RB}) lower->SetOffsetMax({lower->OffsetMax().x, -half});
  for (const auto& upper : {flower_LT, flower_RT}) upper->SetOffsetMin({upper->OffsetMin().x, half});
}

}  // namespace lf
