/*
 * Attaches effects to owners, passes events on to their conditions, and keeps used effects and
 * views for another turn. Each owner has a record, found by its address, with its lists by kind
 * and its listeners by event. An accepted effect is listed before it starts; on removal it is
 * ended first, then unlisted, and pooled if it came from the pool. Starting, ending or triggering
 * an effect can lead back into the manager, so walks use copies and records are looked up again
 * afterwards.
 */
#include "effects/EffectManager.h"

#include "effects/EffectBase.h"
#include "effects/EffectCondition.h"
#include "effects/kinds/EffectKind.h"
#include "effects/views/EffectViewBase.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"

namespace lf {
namespace {

const RegisterTypes<EffectManager> registered;

// A copy, since a handler may attach and remove effects.
template <class Map>
typename Map::mapped_type ListenersOf(const Map& map, typename Map::key_type event) {
  const auto found = map.find(event);
  return found != map.end() ? found->second : typename Map::mapped_type();
}

}  // namespace

void EffectManager::Describe(Type<EffectManager>& t) {
  t.Field("effectViewPoolFolder", &EffectManager::effectViewPoolFolder);
}

// The counter is shared by all managers, so no two of them ever draw the same version. Drawing a
// new one makes every pointer cached in an owner stale at once, without visiting the owners.
void EffectManager::ForgetFoundRecords() {
  static uint64_t lastVersion = 0;
  recordsVersion = ++lastVersion;
}

const EffectManager::EffectableObjectInfo* EffectManager::FindRecord(const IEffectableObject& owner) const {
  // Found before, by this manager, with no record erased since: the owner is the one alive at that address.
  if (owner.found.version == recordsVersion) return static_cast<const EffectableObjectInfo*>(owner.found.record);
  // A miss is not cached, so an owner without a record is searched for again on each call.
  const auto found = effectableObjectQuery.find(&owner);
  if (found == effectableObjectQuery.end() || !found->second.owner) return nullptr;
  owner.found = {};
  owner.found.record = &found->second;
  owner.found.version = recordsVersion;
  return &found->second;
}

EffectManager::EffectableObjectInfo* EffectManager::FindRecord(const IEffectableObject& owner) {
  // The cast is sound because this overload runs only on a manager that is not const.
  return const_cast<EffectableObjectInfo*>(std::as_const(*this).FindRecord(owner));
}

EffectManager::EffectableObjectInfo& EffectManager::GetEffectableObjectInfo(IEffectableObject& owner) {
  // The lookup inserts an empty record for a new owner, and its null `owner` tells that it still
  // has to be set up.
  EffectableObjectInfo& record = effectableObjectQuery[&owner];
  if (!record.owner) {
    record = {&owner, {}, {}, {}};
    ForgetFoundRecords();
  }
  return record;
}

// Unlike GetEffectListByType this creates nothing: null means that the owner has no record or no
// list of this kind.
EffectList* EffectManager::FindList(const IEffectableObject& owner, EffectType kind) {
  EffectableObjectInfo* record = FindRecord(owner);
  if (!record) return nullptr;
  const auto found = record->effectLists.find(kind);
  return found != record->effectLists.end() ? &found->second : nullptr;
}

// The copied pointers keep the effects alive and the walk valid while the callers remove effects
// from the lists.
std::vector<std::shared_ptr<EffectBase>> EffectManager::AllEffectsOf(const IEffectableObject& owner) const {
  std::vector<std::shared_ptr<EffectBase>> all;
  if (const EffectableObjectInfo* record = FindRecord(owner)) {
    for (const auto& [kind, list] : record->effectLists)
      all.insert(all.end(), list.Effects().begin(), list.Effects().end());
  }
  return all;
}

float EffectManager::GetEffectSum(const IEffectableObject& target, EffectType kind) const {
  const EffectableObjectInfo* record = FindRecord(target);
  if (!record) return 0.f;
  const auto found = record->effectLists.find(kind);
  return found != record->effectLists.end() ? found->second.GetSum() : 0.f;
}

// Each kind is held to its own limits before it is added; the total has no limit, and a kind named
// twice counts twice.
float EffectManager::GetEffectsSum(const IEffectableObject& target, const std::vector<EffectType>& kinds) const {
  float total = 0.f;
  for (const EffectType kind : kinds) total += GetEffectSum(target, kind);
  return total;
}

const EffectManager::EffectLists& EffectManager::GetEffectList(IEffectableObject& owner) {
  return GetEffectableObjectInfo(owner).effectLists;
}

EffectList& EffectManager::GetEffectListByType(IEffectableObject& owner, EffectType kind) {
  // The first `kind` is the key, the second builds the list with that kind's limits. A list that
  // exists is left as it is.
  return GetEffectableObjectInfo(owner).effectLists.try_emplace(kind, kind).first->second;
}

// Takes the effect from the pool, while AddEffect makes one that is not pooled. A dead owner is
// passed over silently here, but logged as an error there.
void EffectManager::AddRequestedEffect(IEffectableObject& owner, const EffectInfo& info, const Tags& tags) {
  if (!owner.IsAlive() || !owner.ApprovedAddEffect(info)) return;
  if (IsFull(owner, info.type)) {
    Log::Info("{}:{} 當前值已達上限({}/{})", EffectBase::NameOf(&owner), info.type, GetEffectSum(owner, info.type),
              EffectKind::Of(info.type).maxEffectValue);
    return;
  }
  Attach(owner, RequestEffect(info), tags);
}

void EffectManager::AddRequestedEffects(IEffectableObject& owner, const std::vector<EffectInfo>& infos,
                                        const Tags& tags) {
  // Each effect is checked after the one before it was attached, so an early one can fill the kind
  // and shut out those that follow.
  for (const EffectInfo& info : infos) AddRequestedEffect(owner, info, tags);
}

void EffectManager::AddEffect(IEffectableObject& owner, const EffectInfo& info, const Tags& tags) {
  if (!owner.IsAlive()) {
    Log::Error("[Effect] Effect被附加在一個死體上");
  } else if (owner.ApprovedAddEffect(info) && !IsFull(owner, info.type)) {
    Attach(owner, CreateEffect(info), tags);
  }
}

void EffectManager::AddEffects(IEffectableObject& owner, const std::vector<EffectInfo>& infos, const Tags& tags) {
  for (const EffectInfo& info : infos) AddEffect(owner, info, tags);
}

// Looks at the present sum alone, not at what the new effect would add: with a maximum of 50, a
// sum of 49 still admits an effect of any size.
bool EffectManager::IsFull(IEffectableObject& owner, EffectType kind) {
  const float maximum = EffectKind::Of(kind).maxEffectValue;
  return maximum != EffectKind::kUnlimited && GetEffectSum(owner, kind) >= maximum;
}

void EffectManager::Attach(IEffectableObject& owner, const std::shared_ptr<EffectBase>& effect, const Tags& tags) {
  effect->owner = &owner;
  for (const std::string& tag : tags) {
    if (!tag.empty()) effect->tags.push_back(tag);
  }
  // Listing comes before Start, because RemoveEffect needs the list if the effect is removed again
  // while it starts.
  GetEffectListByType(owner, effect->info.type).Add(effect);
  effect->Start();
}

void EffectManager::RemoveEffect(IEffectableObject& owner, EffectBase& effect) {
  const EffectType kind = effect.info.type;
  if (!FindList(owner, kind)) {
    Log::Error("Owner查無此Type的EffectList。\nowner: {}, type: {}, info: {}", EffectBase::NameOf(&owner), kind,
               effect.info.ToString());
    return;
  }
  // This reference keeps the effect alive through End, even if the list lets go of it meanwhile.
  // It also keeps RequestEffect from handing it out during that time.
  std::shared_ptr<EffectBase> removed = effect.shared_from_this();
  removed->End();
  // The owner may have answered the end by removing the effect itself.
  EffectList* list = FindList(owner, kind);
  // Remove is true only for the call that really took the effect out, so nested removals cannot
  // pool it twice and later give it to two owners.
  if (list && list->Remove(effect) && effect.isPooled) RecoveryEffectBase(std::move(removed));
}

void EffectManager::RemoveEffectByTag(IEffectableObject& owner, const std::string& tag) {
  for (const auto& effect : AllEffectsOf(owner)) {
    const bool hasTag = std::find(effect->tags.begin(), effect->tags.end(), tag) != effect->tags.end();
    // Removing one effect may have ended others in the copy, so each is asked again when its turn
    // comes.
    if (hasTag && effect->IsUsing()) RemoveEffect(owner, *effect);
  }
}

void EffectManager::RemoveEffectsByType(IEffectableObject& owner, EffectType kind) {
  const EffectList* list = FindList(owner, kind);
  if (!list) return;
  for (const auto& effect : std::vector(list->Effects())) {
    if (effect->IsUsing()) RemoveEffect(owner, *effect);
  }
  // The record is looked up anew, since the removals above may have erased it.
  if (EffectableObjectInfo* record = FindRecord(owner)) record->effectLists.erase(kind);
}

void EffectManager::CleanEffectableObject(IEffectableObject& owner) {
  for (const auto& effect : AllEffectsOf(owner)) {
    if (effect->IsUsing()) RemoveEffect(owner, *effect);
  }
  // Must follow the removals, which need the record's lists. The new version then keeps the owner
  // from using its cached pointer to the erased record.
  effectableObjectQuery.erase(&owner);
  ForgetFoundRecords();
}

// Drops all records without ending their effects, unlike CleanEffectableObject.
void EffectManager::ResetEffectableObjectQuery() {
  effectableObjectQuery.clear();
  ForgetFoundRecords();
}

void EffectManager::ResetEffectActiveTimeAndColdDownTime(IEffectableObject& owner) {
  for (const auto& effect : AllEffectsOf(owner)) {
    effect->ResetActiveTime();
    effect->ResetColdDownTime();
  }
}

// Activations come before deactivations, so a condition that listens to one event for both is told
// of both in this order. The record is searched for a second time because a handler may have
// erased it.
void EffectManager::EffectTriggerCondition(IEffectableObject& owner, ActiveCondition condition,
                                           const EffectTriggerConditionInfo& info) {
  if (const EffectableObjectInfo* record = FindRecord(owner)) {
    for (const auto& listener : ListenersOf(record->activeCondition, condition)) listener->OnActive(info);
  }
  if (const EffectableObjectInfo* record = FindRecord(owner)) {
    // Relies on both enums giving the same event the same number.
    const auto sameEvent = static_cast<DeactiveCondition>(condition);
    for (const auto& listener : ListenersOf(record->deactiveCondition, sameEvent)) listener->OnDeactive(info);
  }
}

void EffectManager::EffectTriggerCondition(IEffectableObject& owner, ActiveCondition condition,
                                           IEffectableObject* target) {
  EffectTriggerCondition(owner, condition, {&owner, target});
}

void EffectManager::RegistEffectTriggerCondition(const EffectBase& effect) {
  EffectableObjectInfo& record = GetEffectableObjectInfo(*effect.owner);
  record.activeCondition[effect.info.activeCondition].push_back(effect.condition);
  record.deactiveCondition[effect.info.deactiveCondition].push_back(effect.condition);
}

// The owner and both conditions must still be those used at registration, since they lead to the
// entries. With the record already gone there is nothing to take out.
void EffectManager::UnregistEffectTriggerCondition(const EffectBase& effect) {
  EffectableObjectInfo* record = FindRecord(*effect.owner);
  if (!record) return;
  std::erase(record->activeCondition[effect.info.activeCondition], effect.condition);
  std::erase(record->deactiveCondition[effect.info.deactiveCondition], effect.condition);
}

std::shared_ptr<EffectBase> EffectManager::CreateEffect(const EffectInfo& info) {
  std::shared_ptr<EffectBase> effect = EffectKind::Of(info.type).create();
  effect->Reset(info);
  return effect;
}

std::shared_ptr<EffectBase> EffectManager::RequestEffect(const EffectInfo& info) {
  auto& idle = effectPoolQuery[info.type];
  // One that is still held elsewhere was removed inside a call that has not returned yet.
  const auto free =
      std::find_if(idle.rbegin(), idle.rend(), [](const auto& effect) { return effect.use_count() == 1; });
  if (free == idle.rend()) {
    std::shared_ptr<EffectBase> created = CreateEffect(info);
    created->isPooled = true;
    return created;
  }
  // Fills the gap with the last idle effect and then drops the last slot, so nothing has to be
  // shifted. The order of the pool does not matter.
  std::shared_ptr<EffectBase> reused = std::exchange(*free, idle.back());
  idle.pop_back();
  reused->Reset(info);
  return reused;
}

void EffectManager::RecoveryEffectBase(std::shared_ptr<EffectBase> effect) {
  // Only logs; the effect goes into the pool all the same.
  if (effect->IsUsing()) Log::Error("嘗試回收一個尚未End的Effect : {}", effect->info.ToString());
  const EffectType kind = effect->info.type;
  effectPoolQuery[kind].push_back(std::move(effect));
}

EffectViewBase& EffectManager::RequestEffectView(const EffectInfo& info, const EffectViewInfo& viewInfo,
                                                 IEffectableObject& owner) {
  // Views are pooled by template. A newly made one goes through the queue too, so both cases
  // continue alike below.
  auto& idle = effectViewPool[viewInfo.viewTemplate];
  if (idle.empty()) {
    const auto* original = viewInfo.viewTemplate->GetComponent<EffectViewBase>();
    if (!original) Throw("[EffectView] 在EffectView上找不到EffectViewBase。");
    idle.push_back(Instantiate(*original, effectViewPoolFolder.Get()));
  }
  EffectViewBase& view = *idle.front();
  idle.pop_front();

  // Without an anchor the view stays under its present parent, which for a pooled view is the pool
  // folder.
  if (SceneObject* anchor = owner.GetEffectViewParent(viewInfo.parentKey))
    view.Object().SetParent(anchor, Keep::LocalPlacement);
  // Reparenting keeps the local placement, so what is left from the view's last use has to be
  // reset here.
  view.GetTransform().SetLocalPosition({});
  view.GetTransform().SetLocalScale(1.f);
  view.Init(info, viewInfo);
  return view;
}

void EffectManager::RecoveryEffectView(EffectViewBase& view) {
  // The view's own info picks the queue, so it must still name the template the view was made
  // from.
  effectViewPool[view.viewInfo.viewTemplate].push_back(&view);
  view.Object().SetParent(effectViewPoolFolder.Get(), Keep::LocalPlacement);
}

}  // namespace lf
