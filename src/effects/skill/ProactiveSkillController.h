// Fires and stages the hero's proactive skill.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: the skill and its show.
class ProactiveSkillController : public SceneSingleton<ProactiveSkillController> {
 public:
  void Init() {}

  bool isUsingSkill = false;
};

}  // namespace lf
