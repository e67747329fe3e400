#include "platform/local/StandIn.h"

#include <algorithm>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/local/BoundedLog.h"

namespace lf {
namespace {

constexpr size_t kLogBytes = 256 * 1024;

class PendingAnswers : public Tracked {
 public:
  PendingAnswers() {
    Engine::On(FramePhase::Input).Add(this, [this] { RunDue(); });
  }

  void Add(float delay, Callback<> answer) {
    pending.push_back({Time::Frame(), Time::UnscaledNow() + delay, std::move(answer)});
  }

 private:
  struct Entry {
    int64_t askedInFrame;
    double dueTime;
    Callback<> answer;
  };

  // An answer may ask again, so the due ones leave the list before any of them runs.
  void RunDue() {
    // True means "keep waiting". The frame check holds back even an answer with a delay of 0 until
    // a later frame, so a caller never gets it within its own call. The stable partition keeps
    // answers in the order they were asked for.
    const auto firstDue = std::stable_partition(pending.begin(), pending.end(), [](const Entry& entry) {
      return entry.askedInFrame == Time::Frame() || entry.dueTime > Time::UnscaledNow();
    });
    const std::vector<Entry> due(firstDue, pending.end());
    pending.erase(firstDue, pending.end());
    for (const Entry& entry : due) entry.answer();
  }

  std::vector<Entry> pending;
};

}  // namespace

std::string StandIn::FilePath(std::string_view fileName) {
  return Format("{}/services/{}", Engine::Options().dataFolder, fileName);
}

std::string StandIn::SettingKey(std::string_view setting) const { return Format("standIns.{}.{}", name, setting); }

bool StandIn::IsFailing() const { return Settings::GetBool(SettingKey("fail")); }

bool StandIn::IsOffline() const {
  return Settings::GetBool(SettingKey("offline")) || !Platform::Get<Device>().IsNetworkReachable();
}

void StandIn::ThrowIfFailing() const {
  if (IsFailing()) Throw("the setting {} is on", SettingKey("fail"));
}

void StandIn::Later(std::function<void()> answer) const {
  PerGame<PendingAnswers>().Add(Settings::GetFloat(SettingKey("delay")), {this, std::move(answer)});
}

void StandIn::Record(std::string_view call) const {
  const std::string line = Format("{} {}: {}", Clock::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ"), name, call);
  AppendToBoundedLog(FilePath(logFile), line, kLogBytes);
}

}  // namespace lf
