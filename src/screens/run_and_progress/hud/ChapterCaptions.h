// How the dialogs of a run say where the hero is.
#pragma once

#include <string>

#include "progression/chapters/ChapterDataBase.h"
#include "stage/NodeStage.h"

namespace lf::ChapterCaptions {

inline std::string IndexAndName(const ChapterDataBase& chapter) {
  return chapter.GetLocalizedIndexText() + " " + chapter.GetLocalizedName();
}

// Empty for a stage without a name, and before the first stage.
inline std::string CurrentStage(const ChapterDataBase& chapter) {
  const NodeStage* stage = chapter.currentStage.get();
  return stage && !stage->LocalizedName().empty() ? stage->GetProgressTitleText() : std::string();
}

}  // namespace lf::ChapterCaptions
