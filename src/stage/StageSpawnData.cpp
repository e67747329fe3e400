/*
 * Turns wave data from content into a flat, ordered list of spawns. A pattern draws one of its
 * layouts at random, walks the places in order and gives each the kind found at its group index.
 * The repeating variant takes one such draw from its base class, widens the first gap and appends
 * the same spawns once per round. Unusable wave data throws with the wave's name when a list is
 * asked for.
 */
#include "stage/StageSpawnData.h"

#include "engine/assets/ContentNode.h"
#include "engine/core/Random.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<StageObjectGroupPositionData, StagePatternData, RepeatStagePatternData> registered;
using Place = StageObjectGroupPositionData::StageObjectGroupPositionItemData;
}  // namespace

Place Place::Read(const ContentNode& node) {
  const std::vector<ContentNode> items = node.Items();
  if (items.size() != 2 && items.size() != 3) node.Fail("a place is [gap, group] or [gap, group, x]");
  const bool hasX = items.size() == 3;
  // [2.5, 1] gives a gap of 2.5 and group 1 with no fixed x; [2.5, 1, -0.5] also fixes x at -0.5.
  // The group is second in content but last in the struct.
  return {items[0].AsFloat(), hasX, hasX ? items[2].AsFloat() : 0.f, items[1].AsInt()};
}

void StageObjectGroupPositionData::Describe(Type<StageObjectGroupPositionData>& t) {
  t.Field("data", &StageObjectGroupPositionData::data);
}

void StagePatternData::GroupPositionTypeData::Describe(Type<GroupPositionTypeData>& t) {
  t.Field("monsterType", &GroupPositionTypeData::monsterType).Shorthand("monsterType");
}

void StagePatternData::Describe(Type<StagePatternData>& t) {
  t.Field("groupPositionDataList", &StagePatternData::groupPositionDataList)
      .Field("groupPositionTypeList", &StagePatternData::groupPositionTypeList);
}

StageSpawnRawData StagePatternData::GetStageSpawnData() const {
  if (groupPositionDataList.empty()) Throw("The wave data {} has no layout", name);
  // Counts on Range leaving out its upper end: with three layouts the index is 0, 1 or 2.
  const auto& layout = groupPositionDataList[Random::Range(0, static_cast<int>(groupPositionDataList.size()))];
  if (!layout) Throw("The wave data {} has an empty slot among its layouts", name);
  StageSpawnRawData result;
  for (const Place& place : layout->data) {
    if (place.groupIndex < 0 || place.groupIndex >= std::ssize(groupPositionTypeList)) {
      Throw("The wave data {} has no kind for group {} of the layout {}", name, place.groupIndex, layout->name);
    }
    result.spawnList.push_back(place.ConvertToStageSpawnItemData(groupPositionTypeList[place.groupIndex].monsterType));
  }
  return result;
}

// The call is virtual, so a repeating wave lists all its rounds. The draw is a fresh one and need
// not match a list drawn elsewhere.
std::string StagePatternData::ToString() const {
  std::string text = "[ Stage Patterns ]\n";
  int index = 0;
  for (const StageSpawnItemData& item : GetStageSpawnData().spawnList) {
    text += Format("[{:03}] {} = {}m\n", index++, item.monsterType, item.relativeDistance);
  }
  return text;
}

void RepeatStagePatternData::Describe(Type<RepeatStagePatternData>& t) {
  t.Base<StagePatternData>()
      .Field("repeatTime", &RepeatStagePatternData::repeatTime)
      .Field("repeatInterval", &RepeatStagePatternData::repeatInterval);
}

StageSpawnRawData RepeatStagePatternData::GetStageSpawnData() const {
  std::vector<StageSpawnItemData> round = StagePatternData::GetStageSpawnData().spawnList;
  if (round.empty()) Throw("The wave data {} repeats an empty layout", name);
  // Changed before the copying, so that every round carries it: gaps 3 and 2 with an interval of 5
  // and two rounds give 8, 2, 8, 2.
  round.front().relativeDistance += static_cast<float>(repeatInterval);
  StageSpawnRawData result;
  // A repeatTime of 0 or less gives an empty list.
  for (int i = 0; i < repeatTime; ++i) result.spawnList.insert(result.spawnList.end(), round.begin(), round.end());
  return result;
}

}  // namespace lf
