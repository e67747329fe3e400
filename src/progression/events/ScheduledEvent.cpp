/*
 * Answers when an event may be played and words the answer for its card. GetPlayStatus combines
 * the schedule, the plays left and the chapter unlock, and GetNotifyDotStatus in the header rests
 * on its result. Every lookup goes through the virtual GetID, so a derived event needs a stable
 * id.
 */
#include "progression/events/ScheduledEvent.h"

#include "engine/text/Localization.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/events/EventChapterSystemManager.h"
#include "stage/NodeStage.h"

namespace lf {

std::string ScheduledEvent::GetTimeDescription() const {
  return UseWeekDay() ? EventSchedule::GetTimeDescriptionByWeekDay(appearDay)
                      : EventSchedule::GetTimeDescriptionByActiveDate(dateDataList, Clock::Now());
}

std::string ScheduledEvent::GetPlayableText() const {
  return Localization::Translate("Event_Remaining_Times") +
         EventChapterSystemManager::GetEventChapterProccess(GetID()).PlayRemainTimeText();
}

std::string ScheduledEvent::GetUnPlayableText() const { return Localization::Translate("Event_Reached_Limit"); }

// The schedule is asked first: an event outside its days reports NotActive even when its plays are
// used up or its chapter is locked.
EventChapterPlayStatus ScheduledEvent::GetPlayStatus() const {
  if (!IsActive()) return EventChapterPlayStatus::NotActive;
  const bool isAllowed = EventChapterSystemManager::GetEventChapterProccess(GetID()).GetIsPlayable() &&
                         ChapterManager::Instance().IsChapterUnlock(GetID());
  return isAllowed ? EventChapterPlayStatus::Allow : EventChapterPlayStatus::NotAllow;
}

std::string PicturedEvent::IndexTextOf(const std::string& indexKey) {
  const std::string text = ChapterText(indexKey);
  // A key whose text comes back empty falls back to the general word, so the index line has
  // something to show.
  return text.empty() ? Localization::Translate("EventChatper/Event") : text;
}

}  // namespace lf
