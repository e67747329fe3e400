// Every stat of a run and every reaction in it is an effect. This keeps the effects of each owner, sums them by kind
// and passes the run's events on to them. Any operation may be called from inside an effect's own action.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "effects/EffectInfo.h"
#include "effects/EffectList.h"
#include "effects/IEffectableObject.h"
#include "engine/core/Slabs.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class EffectCondition;
class EffectViewBase;
class StoneStatus;
struct CharacterRecordData;
struct TropyRecord;

class EffectManager : public SceneSingleton<EffectManager> {
 public:
  using EffectInfo = lf::EffectInfo;
  using EffectViewInfo = lf::EffectViewInfo;
  using EffectType = lf::EffectType;
  using EffectList = lf::EffectList;
  using ActiveCondition = lf::ActiveCondition;
  using DeactiveCondition = lf::DeactiveCondition;
  using TriggerTransType = lf::TriggerTransType;
  using EffectTriggerConditionInfo = lf::EffectTriggerConditionInfo;
  using Tags = std::vector<std::string>;
  // A stage object reads its lists at every frame, so they lie among the other stage objects' lists: see Slabs.h.
  using EffectLists =
      std::map<EffectType, EffectList, std::less<>, Slabs::Allocator<std::pair<const EffectType, EffectList>>>;

  // Switched off, which is all that hides the idle views below it.
  Ref<SceneObject> effectViewPoolFolder;

  static void Describe(Type<EffectManager>& t);
  EffectManager() { ForgetFoundRecords(); }
  void Init() {}

  // Clamped to the kind's limits. Only active effects count.
  float GetEffectSum(const IEffectableObject& target, EffectType kind) const;
  float GetEffectsSum(const IEffectableObject& target, const std::vector<EffectType>& kinds) const;
  // The sum of each kind, for the price of one look-up of the target: stage objects ask at every frame.
  template <size_t N>
  std::array<float, N> GetEffectSums(const IEffectableObject& target, const std::array<EffectType, N>& kinds) const {
    std::array<float, N> sums{};
    if (const EffectableObjectInfo* record = FindRecord(target)) {
      for (size_t i = 0; i < N; ++i) {
        const auto found = record->effectLists.find(kinds[i]);
        if (found != record->effectLists.end()) sums[i] = found->second.GetSum();
      }
    }
    return sums;
  }
  const EffectLists& GetEffectList(IEffectableObject& owner);
  // Makes the list when the owner has none.
  EffectList& GetEffectListByType(IEffectableObject& owner, EffectType kind);

  // Nothing is attached to an owner that is dead, does not approve, or has the kind's maximum already.
  void AddRequestedEffect(IEffectableObject& owner, const EffectInfo& info, const Tags& tags = {});
  void AddRequestedEffects(IEffectableObject& owner, const std::vector<EffectInfo>& infos, const Tags& tags = {});
  // The same without the pool. A dead owner is an error here.
  void AddEffect(IEffectableObject& owner, const EffectInfo& info, const Tags& tags = {});
  void AddEffects(IEffectableObject& owner, const std::vector<EffectInfo>& infos, const Tags& tags = {});

  // What the hero brings into a run.
  void AddFixedEffects() {}
  void AddCharacterEffects(const CharacterRecordData& record);
  void AddTalentEffects(const CharacterRecordData& record);
  // Empty slots are skipped.
  void AddStoneEffects(const std::vector<std::shared_ptr<StoneStatus>>& stones);
  void AddTrophyEffects(const std::vector<TropyRecord>& records);

  void RemoveEffect(IEffectableObject& owner, EffectBase& effect);
  void RemoveEffectByTag(IEffectableObject& owner, const std::string& tag);
  void RemoveEffectsByType(IEffectableObject& owner, EffectType kind);
  // Ends all of the owner's effects and forgets the owner.
  void CleanEffectableObject(IEffectableObject& owner);
  // Forgets all owners without ending their effects.
  void ResetEffectableObjectQuery();
  // Between two stages: timed activations end and cool-downs are forgotten.
  void ResetEffectActiveTimeAndColdDownTime(IEffectableObject& owner);

  // Raises an event: first on the effects that it switches on, then on those that it switches off.
  void EffectTriggerCondition(IEffectableObject& owner, ActiveCondition condition,
                              const EffectTriggerConditionInfo& info);
  void EffectTriggerCondition(IEffectableObject& owner, ActiveCondition condition, IEffectableObject* target = nullptr);

  // An effect that is not attached. It has no condition, so it always has its value.
  static std::shared_ptr<EffectBase> CreateEffect(const EffectInfo& info);

  // Texts for the player. The placeholders are listed in docs/effects.md; a bad template throws.
  static std::string GetEffectInfoTypeIdString(const EffectInfo& info) { return info.GetTitle(); }
  static std::string GetDefaultEffectDescription(const EffectInfo& info);
  static std::vector<std::string> GetDefaultEffectsDescriptions(const std::vector<EffectInfo>& infos);
  // A line for each effect.
  static std::string GetDefaultEffectsDescription(const std::vector<EffectInfo>& infos);
  // Fills only the first placeholder that refers to `info`.
  static std::string GetCustomEffectDescription(const std::string& text, const EffectInfo& info);
  static std::string GetCustomEffectsDescription(std::string text, const std::vector<EffectInfo>& infos);
  static std::string ReplaceEffectAffix(std::string text);
  static void ValidEffectDescription(const std::string& text);
  // Wraps each number, with its blanks and percent signs, in a colour tag.
  static std::string GetColorNumberDescription(const std::string& text, std::string colorHex);
  static std::string GetColorNumberDescription(const std::string& text, Color color);

  // The views of effects, pooled by template. A view taken is hung on the owner's anchor for it; one given back waits
  // in the pool's folder, as it was.
  EffectViewBase& RequestEffectView(const EffectInfo& info, const EffectViewInfo& viewInfo, IEffectableObject& owner);
  void RecoveryEffectView(EffectViewBase& view);

 private:
  friend class EffectBase;

  using Conditions = std::vector<std::shared_ptr<EffectCondition>>;

  struct EffectableObjectInfo {
    Ref<IEffectableObject> owner;
    EffectLists effectLists;
    std::map<ActiveCondition, Conditions> activeCondition;
    std::map<DeactiveCondition, Conditions> deactiveCondition;
  };

  const EffectableObjectInfo* FindRecord(const IEffectableObject& owner) const;
  EffectableObjectInfo* FindRecord(const IEffectableObject& owner);
  EffectableObjectInfo& GetEffectableObjectInfo(IEffectableObject& owner);
  EffectList* FindList(const IEffectableObject& owner, EffectType kind);
  std::vector<std::shared_ptr<EffectBase>> AllEffectsOf(const IEffectableObject& owner) const;

  bool IsFull(IEffectableObject& owner, EffectType kind);
  void Attach(IEffectableObject& owner, const std::shared_ptr<EffectBase>& effect, const Tags& tags);
  void RegistEffectTriggerCondition(const EffectBase& effect);
  void UnregistEffectTriggerCondition(const EffectBase& effect);

  std::shared_ptr<EffectBase> RequestEffect(const EffectInfo& info);
  void RecoveryEffectBase(std::shared_ptr<EffectBase> effect);

  // Records no longer found where an owner found them before. Unique among all managers of the game's life.
  void ForgetFoundRecords();

  // By address, which is the cheapest key. A record whose owner was destroyed counts as missing. A record stays where
  // it is until it is erased, so an owner keeps where it found its own until the version changes.
  std::unordered_map<const IEffectableObject*, EffectableObjectInfo, std::hash<const IEffectableObject*>,
                     std::equal_to<>, Slabs::Allocator<std::pair<const IEffectableObject* const, EffectableObjectInfo>>>
      effectableObjectQuery;
  uint64_t recordsVersion = 0;
  std::map<EffectType, std::vector<std::shared_ptr<EffectBase>>> effectPoolQuery;
  // By template; the view that has been idle longest is taken first.
  std::unordered_map<Ref<SceneObject>, std::deque<Ref<EffectViewBase>>> effectViewPool;
};

}  // namespace lf
