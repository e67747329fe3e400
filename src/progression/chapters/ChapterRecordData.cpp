/*
 * Keeps each stage id at most once in a chapter's record and passes the whole record to
 * PrefsMapper. Add changes memory only, so a new stage is stored only once Save is called.
 */
#include "progression/chapters/ChapterRecordData.h"

#include <algorithm>

#include "persistence/PrefsMapper.h"

namespace lf {

void ChapterRecordData::Describe(Type<ChapterRecordData>& t) {
  t.EntityId("id", &ChapterRecordData::id).Stored("passedStages", &ChapterRecordData::passedStages);
}

bool ChapterRecordData::Contains(const std::string& stageId) const {
  return std::find(passedStages.begin(), passedStages.end(), stageId) != passedStages.end();
}

bool ChapterRecordData::Add(const std::string& stageId) {
  if (Contains(stageId)) return false;
  passedStages.push_back(stageId);
  return true;
}

void ChapterRecordData::Save() const { PrefsMapper::Save(*this); }

}  // namespace lf
