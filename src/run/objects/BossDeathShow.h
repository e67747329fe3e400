// A boss's death stops the world: it glides to the middle, shudders, and blows away.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/tween/Tween.h"
#include "run/objects/MonsterBase.h"

namespace lf {

class BossDeathShow : public Tracked {
 public:
  Routine Play(Ref<MonsterBase> dying, Curve shakeCurve, bool killsOthers);
  // For a boss that is taken out of play in mid-show: makes it whole and lets the world go on.
  void Abort();
  void RestoreBody();

  // Every MonsterBoss is spared as well.
  static void KillAllMonster(const MonsterBase& spared);

 private:
  WorldRenderer& Body() const;
  void HideAttachments();
  void GlideToCentre();
  void HoldWorld();
  void Shudder(const Curve& shakeCurve);
  void ReleaseWorld();
  void SetAfterImageEnabled(bool enabled);
  // Keeps a tween of the show, so that it can be stopped with it.
  Tween Staged(Tween tween);

  Ref<MonsterBase> boss;
  bool isInDeathShow = false;
  Vec3 originScale{1.f};
  std::vector<Ref<SceneObject>> hiddenParts;
  std::vector<Tween> showTweens;
};

}  // namespace lf
