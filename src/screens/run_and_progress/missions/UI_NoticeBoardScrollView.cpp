/*
 * Fills one scroll view with pooled cards for whichever tab is chosen. RefreshView is the centre:
 * it gives back every card, remembers the type in lastType, and builds the list anew from the
 * mission system, with the chapter prizes between the open and the finished achievements. A
 * claimed mission updates its own card in place, while a claimed chapter prize rebuilds the whole
 * list. Cards go back to the pool when the page leaves, so nothing may count on one staying bound
 * to its entry.
 */
#include "screens/run_and_progress/missions/UI_NoticeBoardScrollView.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "progression/achievements/Achievement.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "screens/run_and_progress/missions/UI_MissionCard.h"
#include "services/cloud/CloudSaveAndAuthManager.h"
#include "stage/NodeStage.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"
#include "view/kit/UIManager.h"
#include "view/kit/UI_Notify.h"
#include "view/kit/toggles/UI_TabControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_NoticeBoardScrollView> registered;

using CardType = UI_MissionCard::CardType;

// Every card asks this of its target, so most numbers stand for no chapter. Those give a stand-in text.
std::string ChapterTextAt(int levelIndex, std::string (IChapterFactory::*text)() const) {
  // Looks the number up as a chapter id and calls the given text getter on that chapter. If no
  // main chapter has the id, the id itself is the text.
  const ChapterManager& chapters = ChapterManager::Instance();
  const std::string id = chapters.GetChapterIDByAchievementLevelIndex(levelIndex);
  const auto chapter = chapters.ChapterGroup().TryQueryByID<IMainChapterData>(id);
  return chapter ? (*chapter.*text)() : id;
}

std::string StageTitle(IMainChapterData& chapter, const std::string& stageId) {
  for (const auto& node : chapter.GetChapterData()->GetStageNodes()) {
    if (node->id == stageId) return node->GetProgressTitleText();
  }
  return "???";
}

void ShowStep(const Achievement& entry, UI_MissionCard& card) {
  // An update may have shortened the line below the step that the player had reached.
  const AchievementGroup& group = *entry.achievementGroup;
  const AchievementChild& step = entry.achievementChild() ? *entry.achievementChild() : group.childs.back();
  const int target = step.checkProgressAmount;
  // The number of the first level in the target's chapter, as the area text is asked of that level
  // and not of the target.
  const int firstOfArea = ChapterManager::GetChapterAchievemtLevelIndex(target, 1);
  card.SetDes(group.GetDesTerm(), {{"amount", std::to_string(target)},
                                   {"chapter", ChapterTextAt(target, &IChapterFactory::GetLocalizedName)},
                                   {"area", ChapterTextAt(firstOfArea, &IChapterFactory::GetLocalizedIndexText)}});
  card.SetPrize(LeadingPrize(step.currencyPrize, step.chestPrize));
  const bool isReached = entry.IsWaiting() || entry.IsComplete();
  // A group without a progress bar counts as a single step: 0 of 1 until it is reached, then 1 of
  // 1, which the card shows as complete.
  card.SetProgress(group.isShowProgressBar ? entry.GetAchievementProgress() : std::pair(isReached ? 1 : 0, 1));
}

}  // namespace

void UI_NoticeBoardScrollView::Describe(Type<UI_NoticeBoardScrollView>& t) {
  using Self = UI_NoticeBoardScrollView;
  t.Base<ViewElementLifeCycle>()
      .Field("viewElementMissionCard", &Self::viewElementMissionCard)
      .Field("scrollViewContent", &Self::scrollViewContent)
      .Field("tabControl", &Self::tabControl)
      .Field("battlePassBtn", &Self::battlePassBtn);
}

void UI_NoticeBoardScrollView::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  missionCardPool = ViewElementRequestedPool(viewElementMissionCard);
  battlePassBtn->onClick.Add(this, [] { UIManager::ShowPage(ViewPages::BattlePass); });
  tabControl->OnTabChange.Add(this, [this] {
    // The mail page has the same tab control event but its tabs are not mission lists, so their
    // indices must not be cast to a type here.
    if (ViewController::Instance().currentViewPage->name == ViewPages::Mail) return;
    RefreshView(static_cast<NoticeBoardType>(tabControl->currentSelectedToggleIndex));
    ScrollToTop();
  });
}

void UI_NoticeBoardScrollView::OnBeforeShow() {
  if (!CloudSaveAndAuthManager::Instance().signedInUser) return;
  // Forces the link mission to 1 for a signed-in player. Being an override, it can run at every
  // show without adding up, and it comes before OnStartShow builds the list.
  AchievementSystem::Instance().UpdateAchievement(AchievementType::LinkSocialAccount, 1,
                                                  AchievementProgressUpdateType::OverrideForce);
}

void UI_NoticeBoardScrollView::OnStartShow() {
  tabControl->ChangeTo(tabControl->defaultSelectToggle);
  // Built here as well, so that the list is fresh even if the tab was already the default and the
  // change raises no event. The toggle's index is cast straight to the type, so the tabs must keep
  // the enum's order: 0 daily, 1 achievements.
  RefreshView(static_cast<NoticeBoardType>(tabControl->defaultSelectToggle));
  ScrollToTop();
}

// What can be claimed is listed first.
void UI_NoticeBoardScrollView::ScrollToTop() { scrollViewContent->GetRect().SetAnchoredPosition(Vec2(0.f)); }

void UI_NoticeBoardScrollView::RefreshView(NoticeBoardType type) {
  AchievementSystem& missions = AchievementSystem::Instance();
  missions.CheckAchievement();
  // Comes before the early return below, which is how the mail types end up with an empty list.
  missionCardPool.RecoveryAll();
  lastType = type;
  const bool isDaily = type == NoticeBoardType::Daily;
  if (!isDaily && type != NoticeBoardType::Achievement) return;

  AchievementSystem::Lines active = isDaily ? missions.GetDailyAchievements() : missions.GetAchievements();
  // The order of the status enum decides the order of the cards. Being stable, the sort keeps
  // entries of equal status as the system listed them.
  std::ranges::stable_sort(active, {}, &Achievement::achievementProgressStatus);
  for (const auto& entry : active) SetCard(entry, GetOneMissionCard());
  if (!isDaily) GenerateChapterPrize();
  for (const auto& entry : isDaily ? missions.GetAlreadyDailyAchievements() : missions.GetAlreadyAchievements()) {
    SetCard(entry, GetOneMissionCard());
  }
}

UI_MissionCard& UI_NoticeBoardScrollView::GetOneMissionCard() {
  return *missionCardPool.Request<UI_MissionCard>(scrollViewContent);
}

void UI_NoticeBoardScrollView::SetCard(const std::shared_ptr<Achievement>& entry, UI_MissionCard& card) {
  entry->CheckAchievement();
  // A pooled card may still hold the claim of its last entry, and an entry that is not waiting
  // sets none of its own.
  card.OnGetPrizeClick = nullptr;
  if (entry->IsWaiting()) {
    card.SetCardType(CardType::AchievementReward);
    // The shared pointer keeps the entry alive for as long as the card can be pressed. lastType is
    // read at the press, not now.
    card.OnGetPrizeClick = {this, [this, entry, card = Ref(&card)] {
                              const auto set = AchievementSystem::NoticeBoardTypeToAchievementResetType(lastType);
                              AchievementSystem::Instance().GetAchievementReward(entry->Id, set,
                                                                                 card->GetPrizePosition());
                              // Binds the same card again from the entry's new state, so a next
                              // step that is already reached can be claimed on the spot and the
                              // list does not jump.
                              SetCard(entry, *card);
                              UI_Notify::Refresh();  // the next step may be claimable already
                            }};
  } else {
    card.SetCardType(entry->IsComplete() ? CardType::AchievementComplete : CardType::Achievement);
  }
  ShowStep(*entry, card);
}

void UI_NoticeBoardScrollView::GenerateChapterPrize() {
  const ChapterManager& chapters = ChapterManager::Instance();
  for (const auto& chapter : chapters.GetAllMainChapter()) {
    // Chapters still locked add no cards, so their prizes are not announced early.
    if (!chapters.IsChapterUnlock(chapter->GetID())) continue;
    for (const auto* item : ChapterPrizeSystem::Instance().GetAvaliableChapterPrizeItem(chapter->GetID())) {
      AddChapterPrizeCard(*chapter, *item);
    }
  }
}

void UI_NoticeBoardScrollView::AddChapterPrizeCard(IMainChapterData& chapter,
                                                   const ChapterPrizeSetting::ChapterPrizeItem& item) {
  ChapterPrizeStatus* status = ChapterPrizeSystem::Instance().GetChapterPrizeStatus(chapter.GetID());
  const bool isDue = status->IsStageCanPrize(item.stageId);

  UI_MissionCard& card = GetOneMissionCard();
  card.SetCardType(isDue ? CardType::AchievementReward : CardType::Achievement);
  card.SetProgress({isDue ? 1 : 0, 1});
  card.SetDes("Chapter/ChapterPrizeHint",
              {{"amount", StageTitle(chapter, item.stageId)}, {"chapter", chapter.GetLocalizedName()}});
  card.SetPrize(LeadingPrize(item.currencyPrize, item.chestPrize));
  card.OnGetPrizeClick = nullptr;
  if (!isDue) return;

  // Moves a due prize above the missions too. Each one goes to the very top, so of two due prizes
  // the one added later stands first.
  card.Object().SetSiblingIndex(0);
  const auto refresh = [this] {
    // The reward may finish after the board was left. Refreshing then would take cards from the
    // pool for a hidden list.
    if (Object().IsActive()) RefreshView(lastType);
  };
  // The stage id is copied out of the item, so the claim does not depend on the item reference.
  card.OnGetPrizeClick = {this, [this, status, stageId = item.stageId, refresh] {
                            status->Reward(stageId, {this, refresh});
                          }};
}

}  // namespace lf
