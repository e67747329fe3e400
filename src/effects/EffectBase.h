// One effect on one owner, from its start to its end. As it stands it is a stat: while active it adds its value to its
// kind's sum. Kinds that do more derive from it.
//
// An effect can be removed from inside its own action, so whoever calls into one holds a shared pointer to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/EffectInfo.h"
#include "effects/IEffectableObject.h"

namespace lf {

class EffectCondition;
class EffectViewBase;

class EffectBase : public Tracked, public std::enable_shared_from_this<EffectBase> {
 public:
  EffectInfo info;
  Ref<IEffectableObject> owner;
  // Where it came from: "Character", "Talent", "Stone"...
  std::vector<std::string> tags;
  bool isPooled = false;

  // Makes it a fresh effect of that description, without an owner.
  void Reset(const EffectInfo& newInfo);
  // Its first activation, and even its end, may come inside this call.
  void Start();
  void End();
  void RemoveEffect();

  int Level() const { return info.level; }
  bool IsUsing() const { return isUsing; }
  bool IsActive() const;
  // A one-time effect that has had its time. It stays listed until the next event reaches it.
  bool IsSleep() const { return isSleep; }
  // What it adds to its kind's sum.
  float GetValue() const;
  // Active or not. Throws for a kind without a value.
  float GetOriginValue() const;

  void ResetActiveTime();
  void ResetColdDownTime();

  // For designers and debugging; the game shows none of these.
  virtual std::string GetEditorInfo() const { return {}; }
  std::string GetStartEffectLog() const { return LogText("#2043CF", "＋"); }
  std::string GetEndEffectLog() const { return LogText("#CF2121", "－"); }
  std::string DebugName() const override;

 protected:
  // After the first activation, if that comes at the start.
  virtual void OnStart() {}
  virtual void OnActive(const EffectTriggerConditionInfo& trigger);
  virtual void OnDeactive(const EffectTriggerConditionInfo& trigger);
  virtual void OnEnd() {}

  static std::string NameOf(const Ref<IEffectableObject>& object);

 private:
  friend class EffectCondition;
  friend class EffectManager;

  std::string LogText(std::string_view color, std::string_view sign) const;
  void MarkSumDirty();
  void OnColdDownEnd();
  void SetSleep();
  bool RemoveSleepyEffect();
  void AddEffectView();
  void RemoveEffectView();
  void TellViews(void (EffectViewBase::*phase)());

  std::shared_ptr<EffectCondition> condition;
  std::vector<Ref<EffectViewBase>> effectViewList;
  bool isUsing = false;
  bool isSleep = false;
};

// An effect that does something at each activation.
class EffectTriggerBase : public EffectBase {
 protected:
  void OnActive(const EffectTriggerConditionInfo& trigger) final;
  // An error in the design data is thrown. It is logged, and the event goes on to the other effects.
  virtual void OnTrigger(const EffectTriggerConditionInfo& trigger) = 0;
};

}  // namespace lf
