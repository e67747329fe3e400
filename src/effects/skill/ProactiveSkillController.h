// Stages the show of a hero's skill: an opening with its icon and name, and the character's own timeline. The two
// start together, and their calls drive the rest.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class Localize;
class SpriteRenderer;
class TimelinePlayer;

class ProactiveSkillController : public SceneSingleton<ProactiveSkillController> {
 public:
  struct ProactiveSkillCharacterViewData {
    std::string skillViewDataId;
    Ref<SceneObject> skillCharacterCG;
    Ref<TimelinePlayer> skillDirector;

    static void Describe(Type<ProactiveSkillCharacterViewData>& t);
  };

  Ref<SceneObject> openingRoot;
  Ref<TimelinePlayer> openingDirector;
  Ref<Localize> skillNameText;
  Ref<SpriteRenderer> skillIcon;
  std::vector<ProactiveSkillCharacterViewData> proactiveSkillCharacterViewDataList;

  bool isUsingSkill = false;
  bool openingLeave = false;
  bool skillLeave = false;

  static void Describe(Type<ProactiveSkillController>& t);
  void Init() {}

  // For a run that the caller has paused. A character without a show is an error, but still hits and ends the pause.
  Routine ProactiveSkillPerformance(std::string skillViewId, Callback<> onHit);

  // Called by the opening's timeline.
  void OnOpeningLeave() { openingLeave = true; }
  // Called by a character's timeline, in this order.
  void OnHit();
  void OnTimeResume();
  void OnSkillLeave() { skillLeave = true; }
  // A timeline cannot name the hero, which is made anew for each run, so it drops the hero's comet through this.
  void OnSprint(int skillAtk);

 private:
  void OnFrame() override;
  Ref<TimelinePlayer> FindDirector(const std::string& skillViewId) const;
  void ShowOnly(const std::string& skillViewId);
  void PlayOpening();
  void TakeHeroOffStage();
  void ClearStage();

  Callback<> OnHitAction;
};

}  // namespace lf
