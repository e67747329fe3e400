/*
 * Binds the table's fields to their names in the content, refuses a table with two rows for one
 * kind as it is read, and then answers lookups by a linear search.
 */
#include "run/objects/StageObjectTypeData.h"

#include <algorithm>

#include "engine/assets/ContentNode.h"
#include "engine/reflect/Type.h"
#include "engine/scene/SceneObject.h"

namespace lf {
namespace {
const RegisterTypes<StageObjectTypeData> registered;
}

void StageObjectTypeData::StageObjectTypeItemData::Describe(Type<StageObjectTypeItemData>& t) {
  using Row = StageObjectTypeItemData;
  t.Field("index", &Row::index)
      .Field("name", &Row::name)
      .Field("objectTemplate", &Row::objectTemplate)
      .Field("unitCoinCount_Weight", &Row::unitCoinCount_Weight)
      .Field("unitSkillPower_Weight", &Row::unitSkillPower_Weight);
}

void StageObjectTypeData::Describe(Type<StageObjectTypeData>& t) { t.Field("data", &StageObjectTypeData::data); }

void StageObjectTypeData::OnRead(const ContentNode& node) {
  for (const StageObjectTypeItemData& row : data) {
    // The count includes the row itself, so a unique kind gives 1.
    const auto rows = std::count_if(data.begin(), data.end(), [&](auto& other) { return other.index == row.index; });
    if (rows > 1) node.Fail(EnumName(row.index) + " has more than one row");
  }
}

// Returns a copy, so changing it leaves the table alone. For a kind without a row, `index` is the
// zero value, E001, not the kind asked for.
StageObjectTypeData::StageObjectTypeItemData StageObjectTypeData::GetData(StageObjectEnum kind) const {
  const auto row = std::find_if(data.begin(), data.end(), [&](auto& candidate) { return candidate.index == kind; });
  return row != data.end() ? *row : StageObjectTypeItemData();
}

}  // namespace lf
