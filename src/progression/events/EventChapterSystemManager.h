// Keeps the daily play count of every entry of the event chapter group.
#pragma once

#include <map>
#include <string>

#include "engine/core/Clock.h"
#include "foundation/Singleton.h"
#include "progression/chapters/ChapterInterfaces.h"

namespace lf {

// One entry's count. Every change is saved at once.
struct EventChapterProccess {
  std::string Id;
  DateTime lastDate = Clock::Today();  // of the last daily reset
  bool isAdReseted = false;
  int alreadyPlayedTime = 0;
  // From the design.
  bool isInfinityTimes = false;
  int limitedTime = 0;

  static void Describe(Type<EventChapterProccess>& t);

  void SetLimitedTime(EventPlayTimeLimit playTimeLimit);
  // Starts the count again on a new day, and then gives true.
  bool DayCheck();
  void AddPlayTime();
  // Works once a day.
  void AdResetLimitPlayTime();
  void ResetLimitPlayTime();

  int PlayRemainTime() const { return limitedTime - alreadyPlayedTime; }
  std::string PlayRemainTimeText() const;
  bool GetIsPlayable() const { return isInfinityTimes || PlayRemainTime() > 0; }
};

class EventChapterSystemManager : public Singleton<EventChapterSystemManager> {
 public:
  using EventChapterProccess = lf::EventChapterProccess;

  void Init();
  // Good until the next Init. Throws for an id that is not in the group.
  static EventChapterProccess& GetEventChapterProccess(const std::string& id);
  // For the red dot of the events tab.
  bool IsHintAvaliable() const;
  // For developers.
  void ResetAll();

 private:
  std::map<std::string, EventChapterProccess> eventChapterDictionary;
};

}  // namespace lf
