/*
 * Shows the page of directions, waits until a successor has been chosen, and leads back to the
 * play page. The list is handed this pattern before its items are shown, and SetNextNodeStage
 * turns an index into the node that ends the wait.
 */
#include "stage/StagePatternSelectNextNodeStage.h"

#include "run/GamePlayController.h"
#include "screens/run_and_progress/stations/UI_ChooseDirectionItemList.h"
#include "stage/NodeStage.h"
#include "stage/environment/EnvironmentManager.h"
#include "view/ViewController.h"

namespace lf {
namespace {
constexpr float kTransitionSeconds = 0.4f;
}

Routine StagePatternSelectNextNodeStage::GetEnumerator(NodeStage& node) {
  // Needed because this routine is run without GetCompleteEnumerator, which sets it for other
  // patterns, and SetNextNodeStage reads it.
  stage = &node;
  GamePlayController::Instance().LockPauseButton(false);
  const Ref<UI_ChooseDirectionItemList> list =
      ViewController::Instance().GetInjectionInstance<UI_ChooseDirectionItemList>();

  // The wait is here rather than in the request, so that quitting the run leaves no request behind.
  co_await While([] { return ViewController::Instance().IsPageTransition(); });
  const Callback<> prepare(this, [this, list] {
    list->patternSelectNextNodeStage = this;
    list->Init();
    list->OnShow();
  });
  co_await ViewController::FullPageChanger().SetPage(ViewPages::ChooseDirection).OnChanged(prepare).Show();
  list->ShowItems();
  co_await Until([this] { return nextNodeStage != nullptr; });

  list->OnLeave();
  co_await ViewController::FullPageChanger().SetPage(ViewPages::Play).Show();
  EnvironmentManager::Instance().PlayCurrentTransitionParticle();
  co_await Seconds(kTransitionSeconds);
  EnvironmentManager::Instance().SetConditionalView(EnvironmentSymbol::Normal);
}

// An index outside the successors makes at() throw, which leaves the choice as it was.
void StagePatternSelectNextNodeStage::SetNextNodeStage(int index) { nextNodeStage = stage->NextNodes().at(index); }

}  // namespace lf
