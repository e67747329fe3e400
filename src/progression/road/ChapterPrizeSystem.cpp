/*
 * Keeps a claim record for each main chapter that has prizes and pays out the prize of a passed
 * stage. Init pairs the design rows of ChapterPrizeSetting with saved ChapterPrizeStatus records,
 * and the lookups by chapter find nothing until it has run. Questions go from the system to a
 * status, which compares the design rows with its own list of claimed stages and asks
 * ChapterManager whether a stage is passed. Reward runs the other way: it checks, grants, records,
 * saves, and then shows the page.
 */
#include "progression/road/ChapterPrizeSystem.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "persistence/PrefsMapper.h"
#include "progression/chapters/ChapterManager.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/analytics/AnalysicDefine.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/kit/UI_Notify.h"

namespace lf {
namespace {

const RegisterTypes<ChapterPrizeSetting, ChapterPrizeSystem> registered;

using ChapterPrize = ChapterPrizeSetting::ChapterPrize;
using ChapterPrizeItem = ChapterPrizeSetting::ChapterPrizeItem;

template <class Rows, class Key>
auto* FindRow(Rows& rows, const std::string& id, Key key) {
  // A linear search in which the first of several rows with the same id wins. The result points
  // into `rows` itself, so it lasts no longer than the row stays in place.
  const auto found = std::ranges::find(rows, id, key);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void ChapterPrizeItem::Describe(Type<ChapterPrizeItem>& t) {
  t.Field("priority", &ChapterPrizeItem::priority)
      .Field("stageId", &ChapterPrizeItem::stageId)
      .Field("currencyPrize", &ChapterPrizeItem::currencyPrize)
      .Field("chestPrize", &ChapterPrizeItem::chestPrize);
}

void ChapterPrize::Describe(Type<ChapterPrize>& t) {
  t.Field("chapterId", &ChapterPrize::chapterId).Field("chapterPrizeItems", &ChapterPrize::chapterPrizeItems);
}

const ChapterPrizeItem* ChapterPrize::GetChapterPrizeItem(const std::string& stageId) const {
  return FindRow(chapterPrizeItems, stageId, &ChapterPrizeItem::stageId);
}

void ChapterPrizeSetting::Describe(Type<ChapterPrizeSetting>& t) {
  t.Field("chapterPrizes", &ChapterPrizeSetting::chapterPrizes);
}

void ChapterPrizeStatus::Describe(Type<ChapterPrizeStatus>& t) {
  t.EntityId("chapterId", &ChapterPrizeStatus::chapterId)
      .Stored("alreadyGetPrizeStage", &ChapterPrizeStatus::alreadyGetPrizeStage);
}

// Init makes a status after this same lookup has succeeded, so the throw is for a status built for
// some other chapter.
const ChapterPrize& ChapterPrizeStatus::chapterPrize() const {
  const ChapterPrize* prize = ChapterPrizeSystem::GetChapterPrize(chapterId);
  if (!prize) Throw("The chapter {} has no prizes", chapterId);
  return *prize;
}

// The pointers lead to the design rows, not to copies of them.
ChapterPrizeStatus::Items ChapterPrizeStatus::GetAvaliableChapterPrizeItem() const {
  Items items;
  for (const ChapterPrizeItem& item : chapterPrize().chapterPrizeItems) {
    if (!CheckStagePrizeHasGetPrize(item.stageId)) items.push_back(&item);
  }
  // The sort is stable, so equal priorities keep the order of the content: rows A, B and C with
  // priorities 1, 3 and 3 come out as B, C, A.
  std::ranges::stable_sort(items, std::greater(), &ChapterPrizeItem::priority);
  return items;
}

bool ChapterPrizeStatus::CheckStagePrizeHasGetPrize(const std::string& stageId) const {
  return std::ranges::count(alreadyGetPrizeStage, stageId) > 0;
}

// Answers for the passed stage alone. Whether its prize is already taken is a separate question,
// and a claim needs both answers.
bool ChapterPrizeStatus::IsStageCanPrize(const std::string& stageId) const {
  return ChapterManager::Instance().IsStagePassed(chapterId, {stageId});
}

// Starts from the unclaimed items, so a passed stage whose prize is taken does not count.
bool ChapterPrizeStatus::IsAnyStateCanPrize() const {
  return std::ranges::any_of(GetAvaliableChapterPrizeItem(),
                             [this](const ChapterPrizeItem* item) { return IsStageCanPrize(item->stageId); });
}

void ChapterPrizeStatus::Reward(const std::string& stageId, Callback<> OnComplete) {
  // Comes before the grant, so that nothing is given while PrefsMapper reports something held
  // back.
  if (PrefsMapper::IsAnyHeldBack()) return;
  // Both conditions are tested again here, whatever the caller has shown. A second call for the
  // same stage ends at the second one.
  if (!IsStageCanPrize(stageId) || CheckStagePrizeHasGetPrize(stageId)) return;
  const std::optional<GrantedPrizes> granted = GetPrize(stageId);
  if (!granted) return;
  // Recorded after the grant, so a stage without a prize row is not marked as claimed, and saved
  // before the page opens, so the record does not wait for the player to close it.
  alreadyGetPrizeStage.push_back(stageId);
  PrefsMapper::Save(*this);

  RewardViewManager::Instance().ShowGetRewardPage({}, granted->chests, std::move(OnComplete), {}, AdType::Reward);
  using namespace AnalysicDefine::EventParameters;
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::ChapterPrize,
                                              {{ChapterId, chapterId}, {StageId, stageId}});
  UI_Notify::Refresh();
}

// Despite its name and the const, this hands the prizes out: each call grants again, and the guard
// against a second claim is in Reward.
std::optional<GrantedPrizes> ChapterPrizeStatus::GetPrize(const std::string& stageId) const {
  const ChapterPrizeItem* item = chapterPrize().GetChapterPrizeItem(stageId);
  if (!item) return std::nullopt;
  // The last argument names the claim: chapter "C1" and stage "S3" give "ChapterPrize_C1_S3".
  return GrantPrizes(item->currencyPrize, "ChapterPrize", item->chestPrize,
                     Format("ChapterPrize_{}_{}", chapterId, stageId));
}

void ChapterPrizeSystem::Init() {
  // A second run would append a second status for each chapter. It could also move the vector's
  // contents and so break pointers that GetChapterPrizeStatus has given out.
  if (isInit) return;
  for (const auto& chapter : ChapterManager::Instance().GetAllMainChapter()) {
    const std::string id = chapter->GetID();
    if (GetChapterPrize(id)) chapterPrizeStatus.push_back(PrefsMapper::Load<ChapterPrizeStatus>(id));
  }
  isInit = true;
}

const ChapterPrize* ChapterPrizeSystem::GetChapterPrize(const std::string& chapterId) {
  const auto& setting = *Assets::Load<ChapterPrizeSetting>("design/ChapterPrizeSetting");
  return FindRow(setting.chapterPrizes, chapterId, &ChapterPrize::chapterId);
}

ChapterPrizeStatus* ChapterPrizeSystem::GetChapterPrizeStatus(const std::string& chapterId) {
  return FindRow(chapterPrizeStatus, chapterId, &ChapterPrizeStatus::chapterId);
}

// A chapter without a status gives an empty list, so callers need no check of their own.
ChapterPrizeStatus::Items ChapterPrizeSystem::GetAvaliableChapterPrizeItem(const std::string& chapterId) {
  const ChapterPrizeStatus* status = GetChapterPrizeStatus(chapterId);
  return status ? status->GetAvaliableChapterPrizeItem() : ChapterPrizeStatus::Items();
}

bool ChapterPrizeSystem::IsAnyChapterPrizeAvaliable() const {
  return std::ranges::any_of(chapterPrizeStatus, &ChapterPrizeStatus::IsAnyStateCanPrize);
}

}  // namespace lf
