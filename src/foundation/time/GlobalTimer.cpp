#include "foundation/time/GlobalTimer.h"

#include <atomic>
#include <climits>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "foundation/Utility.h"

namespace lf {
namespace {

const RegisterTypes<GlobalTimer, GlobalTimerSetting> registered;

const std::string kSettingAddress = "design/GlobalTimerSetting";

struct RunningClock {
  std::atomic<double> stamp = Utility::GetTimeStamp();
};

}  // namespace

void GlobalTimerSetting::Describe(Type<GlobalTimerSetting>& t) {
  t.Field("RegulateRateIfDelta", &GlobalTimerSetting::RegulateRateIfDelta)
      .Field("refreshTimeMethod", &GlobalTimerSetting::refreshTimeMethod);
}

GlobalTimer::Counter::Counter(std::string id, int completeTimeStamp, Callback<int> onUpdate, Callback<> onComplete)
    : id(std::move(id)),
      completeTimeStamp(completeTimeStamp),
      onUpdate(std::move(onUpdate)),
      onComplete(std::move(onComplete)) {}

int GlobalTimer::Counter::LeftTime() const {
  const int now = CurrentTimeStamp();
  return completeTimeStamp > now ? completeTimeStamp - now : 0;
}

void GlobalTimer::Counter::Dispose() {
  completeTimeStamp = 0;
  isFinished = true;
}

void GlobalTimer::Counter::Step() {
  if (Finished()) return;
  onUpdate(LeftTime());
  if (Finished() || LeftTime() > 0) return;
  onComplete();
  isFinished = true;
}

int GlobalTimer::CurrentTimeStamp() {
  return static_cast<int>(std::min<double>(PerGame<RunningClock>().stamp, INT_MAX));
}

void GlobalTimer::UpdateTimeStampToSystemTime() { PerGame<RunningClock>().stamp = Utility::GetTimeStamp(); }

std::shared_ptr<GlobalTimer::Counter> GlobalTimer::RegiesterTimer(const std::string& id, int completeTimeStamp,
                                                                  Callback<int> onUpdate, Callback<> onComplete,
                                                                  bool autoRenew) {
  const auto takesId = [&](const auto& counter) { return counter->id == id && !counter->IsOrphaned(); };
  if (!autoRenew && std::ranges::any_of(Instance().allCounter, takesId)) {
    Log::Error("Counter with given id is already exist!");
    return nullptr;
  }
  return RenewTimer(id, completeTimeStamp, std::move(onUpdate), std::move(onComplete));
}

std::shared_ptr<GlobalTimer::Counter> GlobalTimer::RenewTimer(const std::string& id, int completeTimeStamp,
                                                              Callback<int> onUpdate, Callback<> onComplete) {
  auto counter = std::make_shared<Counter>(id, completeTimeStamp, std::move(onUpdate), std::move(onComplete));
  auto& counters = Instance().allCounter;
  if (const auto old = std::ranges::find(counters, id, &Counter::id); old != counters.end()) {
    (*old)->Dispose();
    counters.erase(old);
  }
  counters.push_back(counter);
  counter->Step();
  return counter;
}

void GlobalTimer::OnCreated() {
  if (ContentFiles::Exists(kSettingAddress + ".json")) setting = Assets::Load<GlobalTimerSetting>(kSettingAddress);
  UpdateTimeStampToSystemTime();
}

void GlobalTimer::OnFrame() {
  deltaTime = Time::Delta();
  secondsSinceRegulated += deltaTime;
  if (setting->refreshTimeMethod == RefreshTimeMethod::FrameDeltaTime) {
    PerGame<RunningClock>().stamp += deltaTime;
  } else {
    UpdateTimeStampToSystemTime();
  }

  stepping.assign(allCounter.rbegin(), allCounter.rend());
  for (const auto& counter : stepping) counter->Step();
  stepping.clear();

  if (secondsSinceRegulated > static_cast<float>(setting->RegulateRateIfDelta)) {
    UpdateTimeStampToSystemTime();
    secondsSinceRegulated = 0.f;
  }
}

void GlobalTimer::OnLateFrame() {
  std::erase_if(allCounter, [](const auto& counter) { return counter->Finished(); });
}

void GlobalTimer::OnAppFocus(bool hasFocus) {
  if (!hasFocus) return;
  UpdateTimeStampToSystemTime();
  OnResume.Invoke();
}

}  // namespace lf
