/*
 * Chooses which buttons stand in the side column and sizes the column to fit. Showing the page and
 * pressing the fold button take the same two steps: ChechVisable picks the buttons, then
 * SwitchFold measures the result. That order matters, because the height comes from the children
 * active at that moment. The member `state` is true when unfolded, while the flag kept for IsFold
 * has the opposite sense.
 */
#include "screens/run_and_progress/home/UI_FoldBtns.h"

#include <algorithm>

#include "economy/passes/SevenDayPrizeSystem_v2.h"
#include "economy/passes/VIPFunctionManager.h"
#include "engine/core/Clock.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "progression/chapters/ChapterManager.h"
#include "screens/store_and_rewards/passes/UI_DailyRewardDialog.h"
#include "view/ViewController.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

const RegisterTypes<UI_FoldBtns> registered;

constexpr char kMissionsUnlockChapter[] = "CH01_03";
constexpr float kButtonHeight = 115.f;
constexpr float kColumnPadding = 20.f;
constexpr float kFoldSeconds = 0.25f;

// Lives outside the component, so IsFold can answer without an instance. It reads false until
// SwitchFold has first written it.
struct FoldState {
  bool isFold = false;
};

void OpenDailyPrize() {
  // The dialog may not be at hand. The date is then skipped, but the button event still goes out.
  if (auto* dialog = ViewController::Instance().GetInjectionInstance<UI_DailyRewardDialog>())
    dialog->SetDate(Clock::Today());
  UIManager::Instance().OnDailyRewardButtonEvent();
}

}  // namespace

void UI_FoldBtns::Describe(Type<UI_FoldBtns>& t) {
  using Self = UI_FoldBtns;
  t.Base<UI_Notify>()
      .Field("state", &Self::state)
      .Field("foldBtn", &Self::foldBtn)
      .Field("flippable", &Self::flippable)
      .Field("btnLayout", &Self::btnLayout)
      .Field("layout", &Self::layout)
      .Field("root", &Self::root)
      .Field("settingBtn", &Self::settingBtn)
      .Field("heroRoadBtn", &Self::heroRoadBtn)
      .Field("mailBtn", &Self::mailBtn)
      .Field("missionBtn", &Self::missionBtn)
      .Field("battlePassBtn", &Self::battlePassBtn)
      .Field("dailyBtn", &Self::dailyBtn)
      .Field("leaderboardBtn", &Self::leaderboardBtn)
      .Field("monthyBtn", &Self::monthyBtn)
      .Field("trophyBtn", &Self::trophyBtn);
}

bool UI_FoldBtns::IsFold() { return PerGame<FoldState>().isFold; }

void UI_FoldBtns::OnCreated() {
  UI_Notify::OnCreated();
  // Serves only to wire the handlers: each one copies its page name, so nothing points into this
  // array after the method returns.
  const std::pair<Ref<Button>, const char*> pageButtons[] = {
      {settingBtn, ViewPages::Setting},   {mailBtn, ViewPages::Mail},
      {missionBtn, ViewPages::Mission},   {battlePassBtn, ViewPages::BattlePass},
      {heroRoadBtn, ViewPages::HeroRoad}, {trophyBtn, ViewPages::TrophyCabinet}};
  for (const auto& [button, page] : pageButtons)
    button->onClick.Add(this, [name = page] { UIManager::ShowPage(name); });
  monthyBtn->onClick.Add(this, [] { UIManager::ShowOverlay(ViewPages::MonthlyPassRewardDialog); });
  dailyBtn->onClick.Add(this, OpenDailyPrize);
  leaderboardBtn->onClick.Add(this, [] { UIManager::Instance().OnLeaderboardBtnClick(); });
  foldBtn->onClick.Add(this, [this] { OnFoldClick(); });
}

void UI_FoldBtns::OnStartShow() {
  ChechVisable(state);
  SwitchFold();
}

void UI_FoldBtns::OnFoldClick() {
  state = !state;
  ChechVisable(state);
  SwitchFold();
}

void UI_FoldBtns::ChechVisable(bool perferState) {
  using enum NotifyType;
  const bool isOpen = perferState;
  // Passing this chapter is a condition for missions and the battle pass in either state. A red
  // dot alone does not bring them: folded, with a dot but the chapter not passed, false && (false
  // || true) is false.
  const bool hasMissions = ChapterManager::Instance().IsChapterPassed(kMissionsUnlockChapter);
  const auto show = [](const Ref<Button>& button, bool isShown) {
    button->Object().RequireComponent<ViewElement>().OnShow(isShown);
  };
  show(mailBtn, isOpen || CheckNotify(Mail));
  show(missionBtn, hasMissions && (isOpen || CheckNotify(AchievementTab)));
  show(battlePassBtn, hasMissions && (isOpen || CheckNotify(BattelPass)));
  show(trophyBtn, isOpen || CheckNotify(Trophy));
  // This button and the two below have no dot test, so they are wanted only in the unfolded
  // column.
  show(monthyBtn,
       isOpen && VIPFunctionManager::Instance().IsFunctionEnable(VIPFunctionManager::VIPFunction::MonthyPrize));
  show(dailyBtn, isOpen && SevenDayPrizeSystem_v2::Instance().IsSystemStart());
  show(leaderboardBtn, isOpen);
}

void UI_FoldBtns::SwitchFold() {
  flippable->SetVertical(!state);
  PerGame<FoldState>().isFold = !state;
  // Inactive children take no room. With a spacing of 10 and 6 active buttons the height is (10 +
  // 115) * 6 = 750, and the padding makes it 770.
  const auto count = std::ranges::count_if(btnLayout->Object().Children(), &SceneObject::IsActiveSelf);
  const float perferHeight = (layout->spacing + kButtonHeight) * static_cast<float>(count);
  // A quick second press can come within the quarter second of the last resize, and two tweens
  // would then pull the height to different targets.
  KillTweens(btnLayout);
  TweenSize(btnLayout, {btnLayout->SizeDelta().x, perferHeight + kColumnPadding}, kFoldSeconds)
      .SetEase(Ease::OutCubic)
      .OnUpdate({this, [this] { RebuildRoot(); }});
  Refresh();
}

// Called on each step of the height tween, so that the layout around the column follows it while
// it grows or shrinks, not just at the end.
void UI_FoldBtns::RebuildRoot() { Layout::MarkDirty(root->Object()); }

}  // namespace lf
