/*
 * Shows what the next upgrade of a stone brings, and the table of all its ranks. The upgrade
 * preview does not carry out the upgrade: Confirm goes back to the detail overlay, and
 * UI_StoneInfo does the work once that page has changed. The two screens share a flag there,
 * isWaitingForRankUp, which keeps a second press from starting another change. The rank table is
 * opened through its static Show, and its rows live in a pool until the page is left.
 */
#include "screens/run_and_progress/stones/StoneRankScreens.h"

#include "engine/animation/Figure.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "foundation/ReferenceLinker.h"
#include "progression/stones/StoneSystem.h"
#include "screens/run_and_progress/stones/UI_StoneInfo.h"
#include "view/PageShortcuts.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

const RegisterTypes<UI_StoneRankUp, UI_StoneRankInfo> registered;

}  // namespace

void UI_StoneRankUp::Describe(Type<UI_StoneRankUp>& t) {
  using T = UI_StoneRankUp;
  t.Base<UI_StoneBase>()
      .Field("LevelUpBtn", &T::LevelUpBtn)
      .Field("abalityTextViewElement", &T::abalityTextViewElement)
      .Field("abalityTextRoot", &T::abalityTextRoot)
      .Field("levelupRewardBoxRoot", &T::levelupRewardBoxRoot)
      .Field("rankPreview", &T::rankPreview)
      .Field("rankBefore", &T::rankBefore)
      .Field("rankAfter", &T::rankAfter)
      .Field("starPreview", &T::starPreview)
      .Field("starRootBefore", &T::starRootBefore)
      .Field("starRootAfter", &T::starRootAfter)
      .Field("starViewElement", &T::starViewElement)
      .Field("starOverridedata", &T::starOverridedata)
      .Field("meditationPointText", &T::meditationPointText)
      .Field("meditationPointBoxBtn", &T::meditationPointBoxBtn);
}

void UI_StoneRankUp::OnCreated() {
  UI_StoneBase::OnCreated();
  abalityViewElementPool = ViewElementRequestedPool(abalityTextViewElement);
  starViewElementPool = ViewElementRequestedPool(starViewElement);
  LevelUpBtn->onClick.Add(this, [this] { Confirm(); });
  ExplainMeditationPointsOn(*meditationPointBoxBtn);
}

void UI_StoneRankUp::SetupView() {
  // Both pools are emptied first, since everything below only adds to them. The two rows of stars
  // come from the same pool, so it cannot be emptied between them.
  starViewElementPool.RecoveryAll();
  abalityViewElementPool.RecoveryAll();
  for (const std::string& line : stone->GetNextRankEffectDescription()) {
    StoneViews::AddLine(abalityViewElementPool, *abalityTextRoot, "<color=#6cffc6>◆ " + line);
  }
  GenerateProgressBar(*levelupRewardBoxRoot, stone->UnlockRequireLevel());
  ShowMeditationPoints(*meditationPointText, GetNextLevelMeditationPoint());

  // An upgrade either reaches a new rank or adds a star within the present one. Only the preview
  // that applies is filled, and the other is hidden.
  const bool isNewRank = stone->IsRequireRankUp() == StoneStatus::kRankUp;
  rankPreview->SetActive(isNewRank);
  starPreview->SetActive(!isNewRank);
  if (isNewRank) {
    StoneViews::Paint(*rankBefore, stone->DisplayRank());
    StoneViews::Paint(*rankAfter, stone->DisplayNextRank());
  } else {
    ShowStars(*starRootBefore, stone->CurrentStar());
    ShowStars(*starRootAfter, stone->NextStar());
  }
}

// Here lastLit is an index that counts from 0, not a number of stars. With a MaxStar of 5 and a
// lastLit of 2, stars 0 to 2 keep their look and 3 and 4 get the override. A value of -1 would
// leave none lit.
void UI_StoneRankUp::ShowStars(SceneObject& root, int lastLit) {
  for (int i = 0; i < stone->MaxStar(); ++i) {
    ViewElement* star = starViewElementPool.Request(root);
    if (i > lastLit) star->ApplyOverrides(starOverridedata);
  }
}

void UI_StoneRankUp::Confirm() {
  const ViewController& pages = ViewController::Instance();
  UI_StoneInfo& info = InjectedScreen<UI_StoneInfo>();
  // The button can still be hit while this overlay gives way to the detail.
  if (info.isWaitingForRankUp || !pages.IsOverPageLive(ViewPages::StoneRankUp) || pages.IsOverlayTransition()) return;
  const RoutineHandle wayBack = ViewController::OverlayPageChanger()
                                    .SetPage(ViewPages::StoneInfo)
                                    .OnChanged(&info, [&info] { info.LevelUpOrRankUp(); })
                                    .Show();
  // Set only when the change of page really began. If Show returns an empty handle the flag stays
  // false, and the button can be pressed again.
  info.isWaitingForRankUp = static_cast<bool>(wayBack);
}

void UI_StoneRankUp::ClosePage() { UIManager::ShowOverlay(ViewPages::StoneInfo); }

void UI_StoneRankInfo::Describe(Type<UI_StoneRankInfo>& t) {
  using T = UI_StoneRankInfo;
  t.Base<UI_StoneBase>()
      .Field("rankInfoRoot", &T::rankInfoRoot)
      .Field("rankInfoViewElement", &T::rankInfoViewElement)
      .Field("skeleton", &T::skeleton)
      .Field("titleText", &T::titleText);
}

void UI_StoneRankInfo::OnCreated() {
  UI_StoneBase::OnCreated();
  rankInfoViewElementPool = ViewElementRequestedPool(rankInfoViewElement);
}

void UI_StoneRankInfo::Show(std::shared_ptr<StoneStatus> stone, Callback<> onClose) {
  UI_StoneRankInfo& table = InjectedScreen<UI_StoneRankInfo>();
  // The stone and the leave action are set before the overlay opens. There is one injected table,
  // so each call replaces what the last one set.
  table.SetStone(std::move(stone));
  table.SetLeaveAction(std::move(onClose));
  UIManager::ShowOverlay(ViewPages::StoneRankInfo);
}

void UI_StoneRankInfo::SetupView() {
  StoneViews::ShowFigure(*skeleton, *stone->stoneDetail);
  titleText->SetTerm(stone->TitleTerm());
  // Colours are looked up by rank number, starting from 1: the first rank in the list takes colour
  // 1, the second colour 2. The list therefore has to be in rank order.
  size_t rankLevel = 1;
  for (const StoneDetail::StoneLevel* rank : StoneSystem::GetStoneRanks(*stone->stoneDetail)) {
    ReferenceLinker& row = *rankInfoViewElementPool.Request<ReferenceLinker>(rankInfoRoot);
    StoneViews::Paint(row.Require<UiGradient>("BG"), StoneSystem::GetStoneRankColor().at(rankLevel++));
    // A row comes from the pool, and must not keep another stone's text.
    Text& label = row.Require<Text>("Text");
    label.SetText("");
    Guarded(this, [&] {
      const std::vector<std::string> lines = StoneSystem::GetRankEffectDescription(*rank);
      // The mark stands before the first line only: two lines "a" and "b" become "◆ a" with "b"
      // below it. A rank without lines keeps the blank label, with no lone mark.
      if (!lines.empty()) label.SetText("◆ " + Strings::Join(lines, "\n"));
    });
  }
}

void UI_StoneRankInfo::OnBeforeLeave() {
  UI_StoneBase::OnBeforeLeave();
  // SetupView adds rows without clearing old ones, so this is what keeps the next table from being
  // appended to the last.
  rankInfoViewElementPool.RecoveryAll();
}

}  // namespace lf
