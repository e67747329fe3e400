/*
 * Registers the boss and its two tunable fields, and stops a running death show before the shared
 * clear gives the body back to its pool.
 */
#include "run/objects/MonsterBoss.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<MonsterBoss> registered;
}

void MonsterBoss::Describe(Type<MonsterBoss>& t) {
  t.Base<MonsterBase>()
      .Field("dieShakeCurve", &MonsterBoss::dieShakeCurve)
      .Field("killAllMonsterOnDied", &MonsterBoss::killAllMonsterOnDied);
}

void MonsterBoss::OnClear() {
  deathShow.Abort();
  MonsterBase::OnClear();
}

Routine MonsterBoss::RecoverMonsterState() {
  co_await NextFrame();
  co_await NextFrame();
  deathShow.RestoreBody();
}

}  // namespace lf
