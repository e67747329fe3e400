// A monster whose death stops the world: it glides to the middle, shudders, and blows away.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/tween/Tween.h"
#include "run/objects/MonsterBase.h"

namespace lf {

class MonsterBoss : public MonsterBase {
 public:
  Curve dieShakeCurve = Curve::Between(0.f, 1.f);
  bool killAllMonsterOnDied = false;

  static void Describe(Type<MonsterBoss>& t);

  // Other bosses are spared.
  void KillAllMonster();
  // Undoes, two frames from now, what the death show did to the body.
  Routine RecoverMonsterState();
  void OnClear() override;

 protected:
  Routine DyingPerformance() override;

 private:
  WorldRenderer& Body() const;
  void HideAttachments();
  void GlideToCentre();
  void HoldWorld();
  void Shudder();
  void RestoreBody();
  void ReleaseWorld();
  void SetAfterImageEnabled(bool enabled);
  // Keeps a tween of the show, so that it can be stopped with it.
  Tween Staged(Tween tween);

  bool isInDeathShow = false;
  Vec3 originScale{1.f};
  std::vector<Ref<SceneObject>> hiddenParts;
  std::vector<Tween> showTweens;
};

}  // namespace lf
