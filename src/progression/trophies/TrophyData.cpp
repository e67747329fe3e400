/*
 * Describes the trophy design and the player's trophy records to the type system, and finds
 * trophies and groups in the design. The design lives in TrophySetting, while what the player has
 * won is a separate TropyRecord in the save. The two are joined only by the trophy's id, which
 * GetRecord uses as its key.
 */
#include "progression/trophies/TrophyData.h"

#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "persistence/PrefsMapper.h"

namespace lf {
namespace {

const RegisterTypes<TrophySetting> registered;

std::string Translate(const std::string& key) { return Localization::Translate("Trophy/" + key); }

}  // namespace

void TrophyGroup::Describe(Type<TrophyGroup>& t) {
  t.Field("groupType", &TrophyGroup::groupType).Field("pickRate", &TrophyGroup::pickRate);
}

// These are Stored fields, kept in the save under the id, unlike the design fields of the other
// types here.
void TropyRecord::Describe(Type<TropyRecord>& t) {
  t.EntityId("id", &TropyRecord::id)
      .Stored("isActive", &TropyRecord::isActive)
      .Stored("isNotify", &TropyRecord::isNotify);
}

void TrophyData::Describe(Type<TrophyData>& t) {
  t.Field("id", &TrophyData::id)
      .Field("groupType", &TrophyData::groupType)
      .Field("icon", &TrophyData::icon)
      .Field("ungetIcon", &TrophyData::ungetIcon)
      .Field("titleKey", &TrophyData::titleKey)
      .Field("descriptionKey", &TrophyData::descriptionKey)
      .Field("deactiveDescriptionKey", &TrophyData::deactiveDescriptionKey)
      .Field("effects", &TrophyData::effects);
}

// Gives a copy read from the save on each call. Changes to it are lost unless they are passed to
// PrefsMapper::Save.
TropyRecord TrophyData::GetRecord() const { return PrefsMapper::Load<TropyRecord>(id); }

std::string TrophyData::GetLocalizedTitle() const { return Translate(titleKey); }

std::string TrophyData::GetLocalizedDescription() const { return Translate(descriptionKey); }

std::string TrophyData::GetLocalizedDeactiveDescription() const { return Translate(deactiveDescriptionKey); }

void TrophySetting::Describe(Type<TrophySetting>& t) {
  t.Field("data", &TrophySetting::data).Field("groups", &TrophySetting::groups);
}

// The pointer leads into the data vector, so it holds only while that vector is left unchanged. If
// an id occurs twice, the first entry wins.
const TrophyData* TrophySetting::GetDataById(const std::string& id) const {
  for (const TrophyData& trophy : data) {
    if (trophy.id == id) return &trophy;
  }
  return nullptr;
}

const TrophyGroup* TrophySetting::GetGroup(TrophyGroupType groupType) const {
  for (const TrophyGroup& group : groups) {
    if (group.groupType == groupType) return &group;
  }
  return nullptr;
}

}  // namespace lf
