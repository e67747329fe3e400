// The running clock, in the time stamps of Utility::GetTimeStamp, and the countdowns on it. It follows the frame time,
// and is put right from the wall clock every minute and whenever the game regains focus.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"

namespace lf {

LF_ENUM(RefreshTimeMethod, SystemDateTime, FrameDeltaTime);

// content/design/GlobalTimerSetting.json, if there is one.
class GlobalTimerSetting : public Asset {
 public:
  int RegulateRateIfDelta = 60;  // seconds of frame time between two looks at the wall clock
  RefreshTimeMethod refreshTimeMethod = RefreshTimeMethod::FrameDeltaTime;

  static void Describe(Type<GlobalTimerSetting>& t);
};

class GlobalTimer : public SceneSingleton<GlobalTimer> {
 public:
  // Runs until it completes, is disposed, or an owner of its callbacks is gone.
  class Counter {
   public:
    Counter(std::string id, int completeTimeStamp, Callback<int> onUpdate, Callback<> onComplete);

    const std::string& Id() const { return id; }
    int CompleteTimeStamp() const { return completeTimeStamp; }
    // In seconds, never negative.
    int LeftTime() const;
    bool Finished() const { return isFinished || IsOrphaned(); }
    // Ends it without completing.
    void Dispose();

   private:
    friend class GlobalTimer;

    bool IsOrphaned() const { return !onUpdate.GetOwner().IsAlive() || !onComplete.GetOwner().IsAlive(); }
    void Step();

    std::string id;
    int completeTimeStamp;
    Callback<int> onUpdate;
    Callback<> onComplete;
    bool isFinished = false;
  };

  // The game has regained focus, and the clock already shows the time that passed meanwhile.
  Event<> OnResume;

  // Does not make the timer, and stands still without one. After a first read on the main thread any thread may read.
  static int CurrentTimeStamp();
  // The scaled frame step as the timer last saw it.
  static float DeltaTime() { return Instance().deltaTime; }
  static void UpdateTimeStampToSystemTime();

  // `onUpdate` gets the seconds left, at once and then in every frame; a stamp already reached completes at once. An id
  // stays taken until the end of the frame in which its counter finished. A taken id is refused with an error and
  // null, unless `autoRenew` is set.
  static std::shared_ptr<Counter> RegiesterTimer(const std::string& id, int completeTimeStamp, Callback<int> onUpdate,
                                                 Callback<> onComplete, bool autoRenew = false);
  // Disposes the counter of that id, if any, and registers a new one. A counter's own callbacks may do this.
  static std::shared_ptr<Counter> RenewTimer(const std::string& id, int completeTimeStamp, Callback<int> onUpdate,
                                             Callback<> onComplete);

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnAppFocus(bool hasFocus) override;

  float deltaTime = 0.f;
  std::shared_ptr<GlobalTimerSetting> setting = std::make_shared<GlobalTimerSetting>();
  float secondsSinceRegulated = 0.f;
  std::vector<std::shared_ptr<Counter>> allCounter;
  // The frame's copy of the list, since callbacks change the original. Kept for its capacity.
  std::vector<std::shared_ptr<Counter>> stepping;
};

}  // namespace lf
