/*
 * Describes the designed fields that chapters share; the state of the walk, such as currentStage
 * and isFighting, is not described and begins at its defaults.
 */
#include "progression/chapters/ChapterDataBase.h"

#include "engine/reflect/Type.h"

namespace lf {

void ChapterDataBase::Describe(Type<ChapterDataBase>& t) {
  t.Field("isContinueAvailable", &ChapterDataBase::isContinueAvailable)
      .Field("isAutoFightAvailable", &ChapterDataBase::isAutoFightAvailable)
      .Field("_playerParameterId", &ChapterDataBase::_playerParameterId)
      .Field("environmentId", &ChapterDataBase::environmentId)
      .Field("enterMilestoneEnvironmentState", &ChapterDataBase::enterMilestoneEnvironmentState);
}

}  // namespace lf
