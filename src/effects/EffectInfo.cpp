/*
 * Turns content into an EffectInfo and derives titles, comparison keys and log text from it. Read
 * accepts a short string or an object, whose keys are those given in Describe, and puts both
 * through the same checks. The two GetType functions return reduced copies that are meant to be
 * compared with ==, so a member they leave out does not count in the comparison.
 */
#include "effects/EffectInfo.h"

#include "effects/areas/ColliderTriggerId.h"
#include "effects/kinds/EffectKind.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace lf {
namespace {

// "Atk_Ratio 15" gives level 15 and "Atk_Ratio" alone gives level 1. An unknown kind, a second
// word that is no whole number, or a third word fails the node.
EffectInfo ReadKindAndLevel(const ContentNode& node) {
  const std::vector<std::string> words = Strings::Split(node.AsString(), ' ');
  const std::optional<EffectType> type = ParseEnum<EffectType>(words.front());
  const std::optional<int> level = words.size() == 1 ? 1 : Strings::ParseInt(words.back());
  if (!type || !level || words.size() > 2) node.Fail("expected a kind of effect and a level, as in \"Atk_Ratio 15\"");
  return {.type = *type, .level = *level};
}

}  // namespace

void EffectViewInfo::Describe(Type<EffectViewInfo>& t) {
  t.Field("parentKey", &EffectViewInfo::parentKey)
      .Field("viewTemplate", &EffectViewInfo::viewTemplate)
      .Shorthand("viewTemplate");
}

void EffectInfo::Describe(Type<EffectInfo>& t) {
  t.Field("type", &EffectInfo::type)
      .Field("taxonomy", &EffectInfo::taxonomy)
      .Field("level", &EffectInfo::level)
      .Field("activeCondition", &EffectInfo::activeCondition)
      .Field("deactiveCondition", &EffectInfo::deactiveCondition)
      .Field("triggerTransType", &EffectInfo::triggerTransType)
      .Field("activeProbability", &EffectInfo::activeProbability)
      .Field("deactiveProbability", &EffectInfo::deactiveProbability)
      .Field("activeMaintainTime", &EffectInfo::activeMaintainTime)
      .Field("coldDownTime", &EffectInfo::coldDownTime)
      .Field("flag", &EffectInfo::flag)
      .Field("subInfos", &EffectInfo::subInfos)
      .Field("parameters", &EffectInfo::parameters)
      .Field("viewInfos", &EffectInfo::viewInfos)
      .Field("id", &EffectInfo::id)
      .Preset<ColliderTriggerId>(
          "area", [](EffectInfo& info, ColliderTriggerId area) { info.parameters = {static_cast<int>(area)}; })
      .Preset<ActiveCondition>("on", [](EffectInfo& info, ActiveCondition event) {
        // One key sets both ends, so an effect written with "on" gets AfterActive in place of the
        // default None.
        info.activeCondition = event;
        info.deactiveCondition = DeactiveCondition::AfterActive;
      });
}

EffectInfo EffectInfo::Read(const ContentNode& node) {
  // The member's own default is 0, which is refused below. Starting from 1 lets an object leave
  // its level out.
  EffectInfo info{.level = 1};
  if (node.IsString()) {
    info = ReadKindAndLevel(node);
  } else {
    info.type = ReadAs<EffectType>(node["type"]);
    AnyObject::Of(info).Read(node);
  }
  // From here on the checks hold for both ways of writing an effect. Of the levels only 0 is
  // refused; a negative one passes.
  if (!EnumTableOf<EffectType>().HasValue(static_cast<int>(info.type))) node.Fail("there is no such kind of effect");
  if (info.level == 0) node.Fail("an effect's level must not be 0");
  for (const EffectViewInfo& view : info.viewInfos) {
    if (!view.viewTemplate.IsSet()) node.Fail("an effect's view needs a viewTemplate");
  }
  return info;
}

// The "#" marks an id, and descriptions recognise a selector by it: the id "burn" is addressed as
// "#burn".
std::string EffectInfo::GetTitle() const { return id.empty() ? EffectKind::ClassName(type) : "#" + id; }

// Everything but the kind keeps its default, and the taxonomy keeps this key from equalling an
// ordinary info.
EffectInfo EffectInfo::GetTypeDomain() const { return {.type = type, .taxonomy = EffectTaxonomy::Domain}; }

// Level, probabilities, parameters and id are left out. Two effects of one kind with levels 5 and
// 10 and the same conditions and times thus give equal keys. A member added here splits such
// groups further.
EffectInfo EffectInfo::GetTypeKingdom() const {
  return {.type = type,
          .taxonomy = EffectTaxonomy::Kingdom,
          .activeCondition = activeCondition,
          .deactiveCondition = deactiveCondition,
          .triggerTransType = triggerTransType,
          .activeMaintainTime = activeMaintainTime,
          .coldDownTime = coldDownTime};
}

void EffectInfo::DoEachSubInfos(const std::function<void(const EffectInfo&)>& action) const {
  action(*this);
  // If A holds B and D, and B holds C, the action sees A, B, C, D.
  for (const EffectInfo& subInfo : subInfos) subInfo.DoEachSubInfos(action);
}

std::string EffectInfo::ToString() const {
  std::string text = "EffectInfo {\n";
  const auto add = [&](std::string_view name, const auto& value) { text += Format("    {} = {},\n", name, value); };
  // Lists are shown by their size alone, so nested effects do not appear in the text.
  const auto count = [](const auto& list) { return Format("[{}]", list.size()); };
  add("type", type);
  add("taxonomy", taxonomy);
  add("level", level);
  add("activeCondition", activeCondition);
  add("deactiveCondition", deactiveCondition);
  add("triggerTransType", triggerTransType);
  add("activeProbability", activeProbability);
  add("deactiveProbability", deactiveProbability);
  add("activeMaintainTime", activeMaintainTime);
  add("coldDownTime", coldDownTime);
  add("flag", flag);
  add("subInfos", count(subInfos));
  add("parameters", count(parameters));
  add("viewInfos", count(viewInfos));
  add("id", id);
  return text + "}";
}

}  // namespace lf
