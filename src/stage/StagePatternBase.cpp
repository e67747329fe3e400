/*
 * Wraps a pattern's own routine in the common steps: remember the node, wait for the preparation
 * check, play, and rebuild the scenery before or after. Derived patterns replace the check and the
 * play routine, while the order around them stays fixed.
 */
#include "stage/StagePatternBase.h"

#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"
#include "run/items/ItemCoin.h"
#include "stage/NodeStage.h"
#include "stage/environment/EnvironmentManager.h"
#include "view/ViewController.h"

namespace lf {
namespace {
const RegisterTypes<StagePatternEmpty> registered;
}

void StagePatternBase::Describe(Type<StagePatternBase>& t) {
  t.Field("delayMargin", &StagePatternBase::delayMargin)
      .Field("isSetEnvironmentActive", &StagePatternBase::isSetEnvironmentActive)
      .Field("changeEnvironmentMileStoneStage", &StagePatternBase::changeEnvironmentMileStoneStage);
}

Routine StagePatternBase::GetCompleteEnumerator(NodeStage& node) {
  stage = &node;
  GamePlayController::Instance().SetIsDontFall(false);
  co_await PreperationCheck();
  // A symbol other than Normal puts the rebuild off until the pattern has ended, because
  // SetEnvironment sets the conditional view back to Normal and would do so while the pattern
  // still plays.
  const bool hasOwnLook = GetEnvironmentSymbol() != EnvironmentSymbol::Normal;
  if (isSetEnvironmentActive && !hasOwnLook) SetEnvironment();
  co_await GetEnumerator(node);
  if (isSetEnvironmentActive && hasOwnLook) SetEnvironment();
}

Routine StagePatternBase::PreperationCheck() {
  co_await Until([] { return StageObject::IsStageObjectEmpty({typeid(ItemCoin)}); });
  co_await While([] { return ViewController::Instance().IsPageTransition(); });
}

void StagePatternBase::SetEnvironment() const {
  EnvironmentManager& scenery = EnvironmentManager::Instance();
  EnvironmentManager::SetMilestoneState(changeEnvironmentMileStoneStage);
  scenery.UpdateEnvironmentSet();
  scenery.SetState(EnvironmentPageSate::Game);
  scenery.SetConditionalView(EnvironmentSymbol::Normal);
}

}  // namespace lf
