// The opening story. Its timeline calls Transition where it hands over to the game, and End when it is over.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace lf {

class TimelinePlayer;
enum class SoundInstance;

class OpeningAnimation : public Component {
 public:
  Ref<TimelinePlayer> director;

  static void Describe(Type<OpeningAnimation>& t);

  void Play(Callback<> onComplete);
  void Transition();
  void End();
  void OnSkipClick();

 private:
  Callback<> onComplete;
  bool isSkipClick = false;
  SoundInstance music{};
};

}  // namespace lf
