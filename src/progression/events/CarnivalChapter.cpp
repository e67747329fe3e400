/*
 * Runs an event that costs chest keys and ends in a leaderboard score. GetPlayStatus decides
 * whether a run may start, entering clears the score and takes the keys, and leaving reports the
 * score and opens the board. ConvertLeftTimeToScore has to be called between the two, because the
 * next entry sets the score back to 0.
 */
#include "progression/events/CarnivalChapter.h"

#include "economy/chests/ChestSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localization.h"
#include "foundation/RoutineManager.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/events/EventLeaderboard.h"
#include "view/ViewPages.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

const RegisterTypes<CarnivalChapter> registered;

constexpr float kScorePerSecond = 21.f;

}  // namespace

void CarnivalChapter::Describe(Type<CarnivalChapter>& t) {
  t.Base<EventChapter>()
      .Field("requireKey", &CarnivalChapter::requireKey)
      .Field("playerParameterId", &CarnivalChapter::playerParameterId)
      .Field("googlePlayLeaderboardId", &CarnivalChapter::googlePlayLeaderboardId)
      .Field("gameCenterLeaderboardId", &CarnivalChapter::gameCenterLeaderboardId);
}

std::string CarnivalChapter::GetPlayableText() const { return Format("<sprite=21>{0}", requireKey); }

std::string CarnivalChapter::GetUnPlayableText() const {
  return Localization::Translate("Cabin/ChestKey_UnlockChestNotEnough", {{"chestkey", std::to_string(requireKey)}});
}

EventChapterPlayStatus CarnivalChapter::GetPlayStatus() const {
  // The first condition that fails decides, so a player is told about missing keys only when the
  // event is open and unlocked. With requireKey 5, a player holding 3 keys then gets Limited.
  if (!IsActive()) return EventChapterPlayStatus::NotActive;
  if (!ChapterManager::Instance().IsChapterUnlock(id)) return EventChapterPlayStatus::NotAllow;
  const bool canPay = CurrencyManager::Instance().VerifyCurrencyEnough(CurrencyType::ChestKey, requireKey);
  return canPay ? EventChapterPlayStatus::Allow : EventChapterPlayStatus::Limited;
}

void CarnivalChapter::OnLimitedAction() { UIManager::ShowOverlay(ViewPages::PurchaseChestUnlockPack); }

void CarnivalChapter::OnEnterChapterFactory(ChapterDataBase& chapter) {
  // Clears the score both here and in the chapter handed in, which may be another object. The cast
  // throws std::bad_cast for any other chapter type, and that happens before keys are taken.
  finalScore = dynamic_cast<CarnivalChapter&>(chapter).finalScore = 0;
  ChestSystem::Instance().ConsumeKey(requireKey);
}

void CarnivalChapter::OnLeaveChapterFactory(ChapterDataBase& chapter) {
  Log::Warning("OnLeaveChapterFactory {}", dynamic_cast<CarnivalChapter&>(chapter).finalScore);
  ReportScore(chapter);
  RoutineManager::Run(EventLeaderboard::ShowLeaderboardUI());
}

void CarnivalChapter::ReportScore(const ChapterDataBase& chapter) const {
  // Reads the score of the chapter handed in, not the one of this object.
  EventLeaderboard::ReportScore(dynamic_cast<const CarnivalChapter&>(chapter).finalScore, CarnivalLeaderboardId());
}

std::pair<int, int> CarnivalChapter::ConvertLeftTimeToScore(float time) {
  const int before = finalScore;
  // The fraction is dropped on each call. With 100 points already there, 10.5 seconds give 220.5,
  // cut to 220, and the result is {100, 320}.
  finalScore += TruncateToInt(time * kScorePerSecond);
  return {before, finalScore};
}

}  // namespace lf
