// A status icon on the run page that pops up, counts down the effect's time and shrinks away.
#pragma once

#include "effects/views/EffectViewBase.h"
#include "engine/tasks/TaskExecutor.h"

namespace lf {

class Image;

class EffectView_StateIcon : public EffectViewBase {
 public:
  LF_NESTED_ENUM(DisplayTrigger, None = 0, OnStart = 2, OnActive = 4, OnDeactive = 8, OnEnd = 16, OnCDEnd = 32);
  LF_NESTED_ENUM(CountTime, None = 0, MaintainTime = 1);

  Ref<Transform> viewRoot;
  Ref<Image> timeProgress;
  DisplayTrigger openTrigger = DisplayTrigger::None;
  DisplayTrigger closeTrigger = DisplayTrigger::None;
  CountTime countTime = CountTime::None;

  static void Describe(Type<EffectView_StateIcon>& t);
  void Play(Phase phase) override;

 private:
  void Open();
  void Close();
  void FollowWithCountdown(Phase phase);
  Routine Countdown(float seconds);

  ResumableTask displayTimeTask;
};

LF_FLAG_OPERATORS(EffectView_StateIcon::DisplayTrigger)

}  // namespace lf
