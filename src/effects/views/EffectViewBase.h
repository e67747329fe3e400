// How an effect shows itself: an object hung on the effect's owner and told each phase of the effect's life. This base
// plays the sounds of each phase.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "effects/EffectInfo.h"
#include "engine/scene/Component.h"

namespace lf {

class EffectViewBase : public Component {
 public:
  enum class Phase { Start, Active, Deactive, End, ColdDownEnd };

  struct AudioInfo {
    std::string audioName;

    static void Describe(Type<AudioInfo>& t);
  };

  EffectInfo info;
  EffectViewInfo viewInfo;
  std::vector<AudioInfo> onStartAudio, onActiveAudio, onDeactiveAudio, onEndAudio, onColdDownEndAudio;

  static void Describe(Type<EffectViewBase>& t);

  void Init(const EffectInfo& effectInfo, const EffectViewInfo& requestedAs);
  void OnStart() { Play(Phase::Start); }
  void OnActive() { Play(Phase::Active); }
  void OnDeactive() { Play(Phase::Deactive); }
  // Not for an effect that falls asleep.
  void OnEnd() { Play(Phase::End); }
  // The effect is ready to be triggered, for the first time too.
  void OnColdDownEnd() { Play(Phase::ColdDownEnd); }
  virtual void Play(Phase phase);

 protected:
  // Takes one value for each phase, in their order.
  template <class T, class... Rest>
  static const T& Pick(Phase phase, const T& first, const Rest&... rest) {
    return *std::array<const T*, 5>{&first, &rest...}[static_cast<size_t>(phase)];
  }
};

}  // namespace lf
