// What the entries of the event chapter group have in common: when and how often they may be played, and their card.
#pragma once

#include "economy/currency/CurrencyUsageData.h"
#include "progression/chapters/ChapterInterfaces.h"
#include "progression/events/EventSchedule.h"

namespace lf {

class ScheduledEvent : public IEventChapterData {
 public:
  EventPlayTimeLimit playTimeLimit = EventPlayTimeLimit::Infinite;
  EventAppearDayOfWeek appearDay{};
  EventSchedule::Windows dateDataList;  // when there are any, they replace the week days

  bool UseWeekDay() const { return dateDataList.empty(); }
  bool IsDateDataListError() const { return EventSchedule::IsDateDataError(dateDataList); }
  bool IsActive() const { return EventSchedule::DefaultIsActive(appearDay, dateDataList); }

  EventPlayTimeLimit GetPlayTimeLimit() const override { return playTimeLimit; }
  std::string GetTimeDescription() const override;
  std::string GetInfoDescriptionTerm() const override { return DescriptionTermOf(GetID()); }
  std::string GetPlayableText() const override;
  std::string GetUnPlayableText() const override;
  EventChapterPlayStatus GetPlayStatus() const override;
  bool GetNotifyDotStatus() const override { return GetPlayStatus() == EventChapterPlayStatus::Allow; }

  void OnDayCheck() override {}
  void OnLimitedAction() override {}
  void OnEnterChapterFactory(ChapterDataBase&) override {}
  void OnLeaveChapterFactory(ChapterDataBase&) override {}

 protected:
  template <class T>
  static void DescribeSchedule(Type<T>& t) {
    t.Field("playTimeLimit", &ScheduledEvent::playTimeLimit)
        .Field("appearDay", &ScheduledEvent::appearDay)
        .Field("dateDataList", &ScheduledEvent::dateDataList);
  }

  static std::string DescriptionTermOf(const std::string& id) { return "Chapter/" + id + "_Des"; }
};

// An event with a card of its own. A tower shows that of its level.
class PicturedEvent : public ScheduledEvent {
 public:
  std::shared_ptr<Sprite> eventPicture;
  std::vector<CurrencyUsageData> viewRewardList;

  std::shared_ptr<Sprite> GetEventPicture() const override { return eventPicture; }
  std::string GetEventPictureLocalizeTerm() const override { return "ChapterResources/" + GetID(); }
  std::vector<CurrencyUsageData> GetViewRewardList() const override { return viewRewardList; }

 protected:
  template <class T>
  static void DescribeCardAndSchedule(Type<T>& t) {
    t.Field("eventPicture", &PicturedEvent::eventPicture).Field("viewRewardList", &PicturedEvent::viewRewardList);
    DescribeSchedule(t);
  }

  // The translation of the key, or the word for an event when there is none.
  static std::string IndexTextOf(const std::string& indexKey);
};

}  // namespace lf
