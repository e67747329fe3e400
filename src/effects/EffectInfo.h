// One effect as design data describes it. Content writes a plain stat as "Atk_Ratio 15", and anything else as an
// object with these members; a level that is left out is 1. See docs/effects.md.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "effects/EffectType.h"
#include "engine/core/Ref.h"

namespace lf {

class ContentNode;
class SceneObject;
template <class T>
class Type;

struct EffectViewInfo {
  // The owner's anchor: "StateIcon" on the hero, "Head" on a stage object. Any other key is the owner's body.
  std::string parentKey;
  Ref<SceneObject> viewTemplate;

  static void Describe(Type<EffectViewInfo>& t);
  bool operator==(const EffectViewInfo&) const = default;
};

struct EffectInfo {
  LF_NESTED_ENUM(EffectTaxonomy, Info = 0, Domain = 101, Kingdom = 102);
  LF_NESTED_ENUM(EffectInfoFlag, None = 0, OnlyActiveOnce = 1);

  EffectType type = EffectType::Atk_Constant;
  EffectTaxonomy taxonomy = EffectTaxonomy::Info;
  int level = 0;
  ActiveCondition activeCondition = ActiveCondition::OnEffectStart;
  DeactiveCondition deactiveCondition = DeactiveCondition::None;
  TriggerTransType triggerTransType = TriggerTransType::SkipNewOne;
  float activeProbability = 0.f;    // percent; 0 is always
  float deactiveProbability = 0.f;  // percent; 0 is always
  float activeMaintainTime = 0.f;   // seconds; 0 is no limit
  float coldDownTime = 0.f;         // seconds between activations; below 0 there is only one
  EffectInfoFlag flag = EffectInfoFlag::None;
  std::vector<EffectInfo> subInfos{};
  std::vector<int> parameters{};
  std::vector<EffectViewInfo> viewInfos{};
  // Names this effect in descriptions, in place of its kind.
  std::string id{};

  static void Describe(Type<EffectInfo>& t);
  static EffectInfo Read(const ContentNode& node);

  // "Effect_Atk_Ratio", or "#" and the id.
  std::string GetTitle() const;
  // Equal for all effects of one kind.
  EffectInfo GetTypeDomain() const;
  // Equal for effects of one kind that are active at the same times, so that their values can be shown as one.
  EffectInfo GetTypeKingdom() const;
  EffectInfo GetCopy() const { return *this; }
  // This one first, then depth first.
  void DoEachSubInfos(const std::function<void(const EffectInfo&)>& action) const;
  std::string ToString() const;

  bool IsOnlyActiveOnce() const { return flag == EffectInfoFlag::OnlyActiveOnce; }
  bool operator==(const EffectInfo&) const = default;
};

}  // namespace lf
