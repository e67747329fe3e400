/*
 * Loads, resets and saves the play count of each event. Init builds the records from the saved
 * data and the chapter group, so it has to run before a record is asked for. After that, callers
 * change a record through the reference they get, and the record saves itself.
 */
#include "progression/events/EventChapterSystemManager.h"

#include <algorithm>

#include "engine/text/Localization.h"
#include "persistence/PrefsMapper.h"
#include "progression/chapters/ChapterManager.h"

namespace lf {

void EventChapterProccess::Describe(Type<EventChapterProccess>& t) {
  t.EntityId("Id", &EventChapterProccess::Id)
      .Stored("lastDate", &EventChapterProccess::lastDate)
      .Happened(StoredDateRule::Unit::Day)
      .Stored("isAdReseted", &EventChapterProccess::isAdReseted)
      .Stored("alreadyPlayedTime", &EventChapterProccess::alreadyPlayedTime)
      .NeverNegative();
}

void EventChapterProccess::SetLimitedTime(EventPlayTimeLimit playTimeLimit) {
  isInfinityTimes = playTimeLimit == EventPlayTimeLimit::Infinite;
  // The enum's number is the count of plays. For Infinite it means nothing, and GetIsPlayable and
  // PlayRemainTimeText test isInfinityTimes first.
  limitedTime = static_cast<int>(playTimeLimit);
}

bool EventChapterProccess::DayCheck() {
  const DateTime today = Clock::Today();
  // A device clock that is set back resets nothing; the count then waits until the day after
  // lastDate.
  if (today <= lastDate) return false;
  // The date and the ad flag must be set before ResetLimitPlayTime, because that call saves the
  // record.
  lastDate = today;
  isAdReseted = false;
  ResetLimitPlayTime();
  return true;
}

void EventChapterProccess::AddPlayTime() {
  if (!isInfinityTimes) ++alreadyPlayedTime;
  PrefsMapper::Save(*this);
}

void EventChapterProccess::AdResetLimitPlayTime() {
  if (isAdReseted) return;
  // Set before the reset for the same reason: the save inside it has to include the flag.
  isAdReseted = true;
  ResetLimitPlayTime();
}

void EventChapterProccess::ResetLimitPlayTime() {
  alreadyPlayedTime = 0;
  PrefsMapper::Save(*this);
}

std::string EventChapterProccess::PlayRemainTimeText() const {
  return isInfinityTimes ? Localization::Translate("PlayTimeUnlimited") : std::to_string(PlayRemainTime());
}

void EventChapterSystemManager::Init() {
  eventChapterDictionary.clear();
  for (const auto& entry : ChapterManager::Instance().GetEventChapterGroup()) {
    EventChapterProccess record = PrefsMapper::Load<EventChapterProccess>(entry->GetID());
    record.DayCheck();
    entry->OnDayCheck();
    // The limit is not among the stored fields, so it is taken from the design on every Init.
    record.SetLimitedTime(entry->GetPlayTimeLimit());
    eventChapterDictionary.emplace(entry->GetID(), std::move(record));
  }
}

EventChapterProccess& EventChapterSystemManager::GetEventChapterProccess(const std::string& id) {
  auto& records = Instance().eventChapterDictionary;
  const auto found = records.find(id);
  if (found == records.end()) Throw("Cant find match");
  return found->second;
}

bool EventChapterSystemManager::IsHintAvaliable() const {
  // A red dot may ask before Init.
  if (eventChapterDictionary.empty()) return false;
  return std::ranges::any_of(ChapterManager::Instance().GetEventChapterGroup(), &IEventChapterData::GetNotifyDotStatus);
}

void EventChapterSystemManager::ResetAll() {
  // Leaves isAdReseted alone, so an ad reset already used today stays used.
  for (auto& [id, record] : eventChapterDictionary) record.ResetLimitPlayTime();
}

}  // namespace lf
