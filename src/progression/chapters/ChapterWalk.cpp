// The walk through a chapter's graph.
#include "effects/EffectManager.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/chapters/NormalChapterData.h"
#include "run/GamePlayController.h"
#include "screens/run_and_progress/hud/UI_StageProgressViewBar.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/NodeStage.h"
#include "stage/StagePatternSelectNextNodeStage.h"
#include "view/ViewController.h"

namespace lf {
namespace {
constexpr int kFightingTimeBucket = 30;  // seconds
constexpr float kPauseBeforeFailure = 1.f;
}  // namespace

// One pass of the loop plays one node. The walk ends in one of two ways: the run stops being
// played during a stage, or a node without successors is completed, and only the second goes on to
// EndRun.
Routine NormalChapterData::GetChapterEnumerator() {
  ResetWalk();
  co_await PlayTitle();
  while (true) {
    co_await PlayCurrentStage();
    // Has to come before the look at the successors, or a run that was stopped would still move on
    // to the next node.
    if (!GamePlayController::Instance().isGaming) co_return;
    if (currentStage->nextNodeInfos.empty()) break;
    co_await MoveToNextStage();
  }
  co_await EndRun();
}

void NormalChapterData::ResetWalk() {
  ChapterManager::Instance().ForgetPassed(id);
  SetViewBarProgressName("");
  isStageOver = false;
  // PlayCurrentStage adds one before each stage, so the first stage gets index 0.
  currentStageIndex = -1;
  currentStage = EnterStage();
  isFighting = false;
}

Routine NormalChapterData::PlayTitle() {
  if (mode != ChapterMode::Main) return ChapterManager::PlayTitleHint(GetLocalizedName());
  return ChapterManager::PlayTitleHint(
      Format("<size=66%>- {} -</size>\n<b>{}</b>", GetLocalizedIndexText(), GetLocalizedName()));
}

Routine NormalChapterData::PlayCurrentStage() {
  // The local pointer keeps the node alive across the awaits, even if currentStage changes
  // meanwhile. Null gets here when a successor's id matches no stage, because GetNextStageNodes
  // passes such gaps on.
  const std::shared_ptr<NodeStage> node = currentStage;
  if (!node) Throw("Chapter {} leads to a stage that it does not have", id);
  if (IEffectableObject* hero = GamePlayController::Instance().HeroEffectableObject()) {
    EffectManager::Instance().ResetEffectActiveTimeAndColdDownTime(*hero);
  }
  SetViewBarProgressName(node->GetProgressTitleText());
  ++currentStageIndex;
  co_await node->GetEnumerator(*this);
  OnStageCompelete(*node);
}

// A single successor is entered at once. With several, a fork pattern becomes the run's current
// logic pattern and plays until it ends, and its nextNodeStage is where the walk goes on. The case
// of no successor does not arise, as GetChapterEnumerator leaves its loop first.
Routine NormalChapterData::MoveToNextStage() {
  const Nodes successors = GetNextStageNodes(*currentStage);
  if (successors.size() == 1) {
    currentStage = successors.front();
    co_return;
  }
  const auto fork = std::make_shared<StagePatternSelectNextNodeStage>();
  GamePlayController::Instance().currentLogicPattern = fork;
  co_await fork->GetEnumerator(*currentStage);
  currentStage = fork->nextNodeStage;
}

Routine NormalChapterData::EndRun() {
  // Only a failed run waits here; any other goes straight to GameOver.
  if (GamePlayController::Instance().isFailed) co_await Seconds(kPauseBeforeFailure);
  co_await GamePlayController::Instance().GameOver();
}

void NormalChapterData::SetViewBarProgressName(const std::string& text) {
  const ViewController* pages = ViewController::Existing();
  // Without any pages there is nothing to update, so this passes silently, while pages that lack
  // the bar are logged as an error.
  if (!pages) return;
  auto* bar = pages->GetInjectionInstance<UI_StageProgressViewBar>();
  if (!bar) return Log::Error("找不到UI_StageProgressViewBar！");
  bar->SetStageName(text);
}

void NormalChapterData::OnStageCompelete(const NodeStage& stage) {
  using namespace AnalysicDefine;
  const auto report = [&](const char* event, const char* parameter, int seconds) {
    Log::Info("[{0}]{1} : {2}", parameter, stage.name, seconds);
    AnalyticsManager::Instance().LogCustomEvent(event, {{parameter, seconds}, {EventParameters::StageId, stage.name}});
  };
  const float time = GamePlayController::Instance().gamePlayFightingTime;
  // The same time is sent twice, once in whole seconds and once rounded up to a multiple of 30. A
  // time of 42.2 gives 43 here and 60 below; exactly 30 stays 30 in both.
  report(AnalysicDefine::Event::GamePlayTime, EventParameters::GamePlayPatternFightingTime, CeilToInt(time));
  report(AnalysicDefine::Event::GamePlayTimeRange, EventParameters::GamePlayPatternFightingTimeRange,
         CeilToInt(time / kFightingTimeBucket) * kFightingTimeBucket);
}

}  // namespace lf
