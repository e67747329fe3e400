/*
 * Carries one effect from Reset through Start to End. Its condition decides when it is active and
 * calls back OnActive and OnDeactive, which mark the kind's sum for recalculation, tell the owner
 * and then the views. Reset clears the owner, so one must be set before Start. Any of these
 * callbacks may end the effect, which is why the steps around them have a fixed order.
 */
#include "effects/EffectBase.h"

#include "effects/EffectCondition.h"
#include "effects/EffectManager.h"
#include "effects/kinds/EffectKind.h"
#include "effects/views/EffectViewBase.h"
#include "engine/scene/Transform.h"

namespace lf {

void EffectBase::Reset(const EffectInfo& newInfo) {
  info = newInfo;
  owner = nullptr;
  tags.clear();
  condition.reset();
  effectViewList.clear();
  isUsing = false;
  isSleep = false;
  // A level of 0 is only logged. The effect still runs, but its value is 0.
  if (info.level == 0) Log::Error("Effect[{}]的Level不能為0！", DebugName());
}

void EffectBase::Start() {
  isUsing = true;
  // The local copy keeps the condition alive if the first activation ends the effect, since End
  // resets the member while the condition's Start is still running.
  const auto started = condition = std::make_shared<EffectCondition>(weak_from_this());
  EffectManager::Instance().RegistEffectTriggerCondition(*this);
  // The views must exist before the condition starts, or they would miss an activation that comes
  // at once.
  AddEffectView();
  TellViews(&EffectViewBase::OnStart);
  started->Start();
  OnStart();
}

void EffectBase::End() {
  // Marked first, since the owner hears of the last deactivation and may answer by removing its effects.
  if (!std::exchange(isUsing, false)) return;
  // Events are cut off before the condition ends. The views are given back last, because the
  // condition may still deactivate the effect on its way out, and they have to hear of that.
  EffectManager::Instance().UnregistEffectTriggerCondition(*this);
  condition->End();
  condition.reset();
  OnEnd();
  TellViews(&EffectViewBase::OnEnd);
  RemoveEffectView();
}

void EffectBase::RemoveEffect() { EffectManager::Instance().RemoveEffect(*owner, *this); }

bool EffectBase::IsActive() const { return condition && condition->IsActive(); }

// Without a condition, as before Start, the effect counts. For a unit of 0.5, level 3 gives 1.5,
// or 0 while inactive. A kind without a unit gives 0 here, where GetOriginValue throws.
float EffectBase::GetValue() const {
  const bool counts = !condition || condition->IsActive();
  return counts ? static_cast<float>(Level()) * EffectKind::Of(info.type).unit.value_or(0.f) : 0.f;
}

float EffectBase::GetOriginValue() const {
  const std::optional<float> unit = EffectKind::Of(info.type).unit;
  if (!unit) Throw("不應該取得 Effect Trigger({}) 的Value", DebugName());
  return static_cast<float>(Level()) * *unit;
}

void EffectBase::ResetActiveTime() {
  // Held by a copy, because this can deactivate the effect and lead to its end, which resets the
  // member.
  if (const auto current = condition) current->ResetActiveTime();
}

void EffectBase::ResetColdDownTime() {
  if (condition) condition->ResetColdDownTime();
}

std::string EffectBase::DebugName() const { return EffectKind::ClassName(info.type); }

std::string EffectBase::LogText(std::string_view color, std::string_view sign) const {
  return Format("[EFFECT] {0} <color={1}>{2}</color><color={1}>{3}</color> [{4}]", NameOf(owner), color, sign,
                DebugName(), Level());
}

std::string EffectBase::NameOf(const Ref<IEffectableObject>& object) {
  return object ? Owner(object).DebugName() : "null";
}

void EffectBase::OnActive(const EffectTriggerConditionInfo&) {
  // Done before the owner is told, so that a sum read from its callback is not the old one.
  MarkSumDirty();
  owner->OnEffectActive(info);
  TellViews(&EffectViewBase::OnActive);
}

void EffectBase::OnDeactive(const EffectTriggerConditionInfo&) {
  MarkSumDirty();
  owner->OnEffectDeactive(info);
  TellViews(&EffectViewBase::OnDeactive);
  if (info.IsOnlyActiveOnce()) SetSleep();
}

void EffectBase::MarkSumDirty() {
  if (EffectList* list = EffectManager::Instance().FindList(*owner, info.type)) list->SetDirty(true);
}

void EffectBase::OnColdDownEnd() { TellViews(&EffectViewBase::OnColdDownEnd); }

void EffectBase::SetSleep() {
  isSleep = true;
  RemoveEffectView();
}

// True means that the effect was asleep and has now been removed, so the caller must leave it
// alone.
bool EffectBase::RemoveSleepyEffect() {
  if (!isSleep) return false;
  Log::Info("Recover Sleep Effect: {}", info.ToString());
  RemoveEffect();
  return true;
}

void EffectBase::AddEffectView() {
  for (const EffectViewInfo& viewInfo : info.viewInfos) {
    if (!viewInfo.viewTemplate) Throw("[EffectView] A view of {} on {} has no template", DebugName(), NameOf(owner));
    EffectViewBase& view = EffectManager::Instance().RequestEffectView(info, viewInfo, *owner);
    view.GetTransform().SetRotation(FromEuler({}));
    effectViewList.push_back(&view);
  }
}

void EffectBase::RemoveEffectView() {
  // The list is emptied first, so when End follows SetSleep no view is given back twice.
  for (const Ref<EffectViewBase>& view : std::exchange(effectViewList, {})) {
    if (view) EffectManager::Instance().RecoveryEffectView(*view);
  }
}

void EffectBase::TellViews(void (EffectViewBase::*phase)()) {
  for (const Ref<EffectViewBase>& view : effectViewList) {
    if (view) (*view.*phase)();
  }
}

void EffectTriggerBase::OnActive(const EffectTriggerConditionInfo& trigger) {
  EffectBase::OnActive(trigger);
  // The owner may have removed the effect while hearing of the activation, and then the action is
  // skipped.
  if (IsUsing()) Guarded(this, [&] { OnTrigger(trigger); });
}

}  // namespace lf
