// A monster that fights like any other, but dies with a show.
#pragma once

#include "run/objects/BossDeathShow.h"

namespace lf {

class MonsterBoss : public MonsterBase {
 public:
  Curve dieShakeCurve = Curve::Between(0.f, 1.f);
  bool killAllMonsterOnDied = false;

  static void Describe(Type<MonsterBoss>& t);

  // Other bosses are spared.
  void KillAllMonster() { BossDeathShow::KillAllMonster(*this); }
  // Undoes, two frames from now, what the death show did to the body.
  Routine RecoverMonsterState();
  void OnClear() override;

 protected:
  Routine DyingPerformance() override { return deathShow.Play(this, dieShakeCurve, killAllMonsterOnDied); }

 private:
  BossDeathShow deathShow;
};

}  // namespace lf
