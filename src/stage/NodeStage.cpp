/*
 * Plays a node by running its patterns one after another in a single routine, and builds the texts
 * shown for it. The routine resets the run's per-node state, shows the title, then publishes each
 * pattern to the node and to the GamePlayController while it runs. Whether the run is still going
 * decides if the next pattern starts, and if the node is recorded as passed in the end.
 */
#include "stage/NodeStage.h"

#include "engine/reflect/Type.h"
#include "engine/text/Localization.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "stage/StagePatternMonster.h"

namespace lf {
namespace {
const RegisterTypes<NodeStage> registered;
}

std::string ChapterText(const std::string& key) { return Localization::Translate("Chapter/" + key); }

void NodeStage::NextNodeInfo::Describe(Type<NextNodeInfo>& t) {
  t.Field("stageId", &NextNodeInfo::stageId)
      .Field("title", &NextNodeInfo::title)
      .Field("content", &NextNodeInfo::content)
      .Shorthand("stageId");
}

void NodeStage::Describe(Type<NodeStage>& t) {
  t.Field("id", &NodeStage::id)
      .Field("stagePatterns", &NodeStage::stagePatterns)
      .Field("nextNodeInfos", &NodeStage::nextNodeInfos)
      .Field("stageMonsterLevel", &NodeStage::stageMonsterLevel)
      .Field("fightingTime", &NodeStage::fightingTime)
      .Field("nameKey", &NodeStage::nameKey)
      .Field("subNameKey", &NodeStage::subNameKey);
}

void NodeStage::OnRead(const ContentNode&) {
  if (name.empty()) name = id;
}

IQueryableData::Rows NodeStage::GetData() const { return RowsOf(stagePatterns); }

ChapterDataBase& NodeStage::Chapter() const {
  const std::shared_ptr<ChapterDataBase>& chapter = ChapterManager::Instance().currentChapter;
  if (!chapter) Throw("No chapter is current");
  return *chapter;
}

std::vector<std::shared_ptr<NodeStage>> NodeStage::NextNodes() const { return Chapter().GetNextStageNodes(*this); }

std::string NodeStage::GetEnterHintFloatTitleText() const {
  const std::string title = LocalizedName(), subtitle = LocalizedSubName();
  return title.empty() && subtitle.empty() ? "" : Format("<b>{} {}</b>", title, subtitle);
}

// A name "A" with a subtitle "B" gives "A (B)"; without a subtitle the brackets are left out.
std::string NodeStage::GetProgressTitleText() const {
  const std::string title = LocalizedName(), subtitle = LocalizedSubName();
  return subtitle.empty() ? title : Format("{} ({})", title, subtitle);
}

NodeStage& NodeStage::ChangeID(std::string newId) {
  id = std::move(newId);
  return *this;
}

NodeStage& NodeStage::ChangerNameAndSubNameKey(std::string newNameKey, std::string newSubNameKey) {
  nameKey = std::move(newNameKey);
  subNameKey = std::move(newSubNameKey);
  return *this;
}

Routine NodeStage::GetEnumerator(ChapterDataBase& chapter) {
  const Ref<GamePlayController> run = &GamePlayController::Instance();
  Begin(chapter);
  const std::string title = GetEnterHintFloatTitleText();
  if (!title.empty()) co_await ChapterManager::PlayTitleHint(title);

  // Walks a copy of the list: its shared pointers keep the patterns alive, and the loop stays
  // valid if stagePatterns changes during a wait.
  for (const std::shared_ptr<StagePatternBase>& pattern : std::vector(stagePatterns)) {
    // Set before the enter delay, so the pause ahead of a wave already counts as fighting. The
    // cast also matches patterns derived from StagePatternMonster, such as the fever wave.
    chapter.isFighting = dynamic_cast<StagePatternMonster*>(pattern.get()) != nullptr;
    SetCurrentPattern(pattern);
    co_await Seconds(pattern->EnterDelay());
    co_await pattern->GetCompleteEnumerator(*this);
    co_await Seconds(pattern->LeaveDelay());
    if (!run->isGaming) break;
  }

  SetCurrentPattern(nullptr);
  // The loop also gets here when the run ended during the last pattern, so isGaming is asked again
  // before the pass is recorded.
  if (run->isGaming) {
    chapter.SetStageIsPassedRecord(id);
    Log::Info("Stage[{}] is passed!!", id);
  }
}

void NodeStage::Begin(ChapterDataBase& chapter) {
  GamePlayController& run = GamePlayController::Instance();
  SetCurrentPattern(nullptr);
  if (run.hero) {
    run.hero->SetIsNearDeathAvailable(true);
    run.hero->ResetAccumulatedDamage(chapter.GetStageObjectRankInfo().GetHpByLevel(stageMonsterLevel));
  }
  // Zeroed once for the node, not for each wave, because its waves share one limit: with a limit
  // of 60, a first wave of 45 seconds leaves 15 for the second.
  run.gamePlayFightingTime = 0.f;
  run.HideGamePlayFightingTime();
  // Noted on entry, whatever becomes of the node; SetStageIsPassedRecord waits until it has been
  // played through.
  if (run.isGaming) chapter.SetStageIsPassedRuntimeRecord(id);
}

void NodeStage::SetCurrentPattern(std::shared_ptr<StagePatternBase> pattern) {
  currentPattern = pattern;
  GamePlayController::Instance().currentLogicPattern = std::move(pattern);
}

}  // namespace lf
