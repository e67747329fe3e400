/*
 * Runs a wave as two routines in one executor: one spawns the objects, the other counts the
 * fighting time. They are tied by isEnd, which the spawning side clears as it starts and sets when
 * it is done, even after an error, so that the timer can stop. The waiting and mirror switches
 * belong to the game and not to a pattern. The fever variant puts a particle burst and a short
 * lead-in before the same wave.
 */
#include "stage/StagePatternMonster.h"

#include "engine/reflect/Type.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterDifficultySetting.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "stage/NodeStage.h"
#include "stage/StageSpawnController.h"
#include "stage/environment/EnvironmentManager.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"

namespace lf {
namespace {

const RegisterTypes<StagePatternMonster, StagePatternFever> registered;

constexpr float kFeverLeadIn = 0.5f;  // seconds

struct WaveSwitches {
  bool isWaiting = false;
  // Starts true, so the first SwitchIsMirrored gives an unmirrored run.
  bool isMirrored = true;
};

const ChapterDifficultyDetail& Difficulty() { return ChapterManager::Instance().currentChapter->DifficultyDetail(); }

void ShowPlayPage() {
  if (ViewController::Instance().currentViewPage->name == ViewPages::Play) return;
  // A station's own page change may still be running, and would otherwise have this one refused.
  ViewController::FullPageChanger().SetPage(ViewPages::Play).SetWaitPreviousPageFinish(true).Show();
}

}  // namespace

void StagePatternMonster::Describe(Type<StagePatternMonster>& t) {
  t.Base<StagePatternBase>()
      .Field("stageData", &StagePatternMonster::stageData)
      .Field("giveCoinRatio", &StagePatternMonster::giveCoinRatio)
      .Field("giveSkillPowerRatio", &StagePatternMonster::giveSkillPowerRatio);
}

bool StagePatternMonster::IsWaiting() { return PerGame<WaveSwitches>().isWaiting; }

void StagePatternMonster::SetIsWaiting(bool isWaiting) { PerGame<WaveSwitches>().isWaiting = isWaiting; }

bool StagePatternMonster::GetIsMirrored() { return PerGame<WaveSwitches>().isMirrored; }

void StagePatternMonster::SwitchIsMirrored() { PerGame<WaveSwitches>().isMirrored = !GetIsMirrored(); }

int StagePatternMonster::CoinToGive() const {
  // Rounded up, so a small positive share still pays a coin: a ratio of 0.5 on a unit of 25 is
  // 12.5 and gives 13.
  return CeilToInt(giveCoinRatio * static_cast<float>(Difficulty().giveCoinUnit));
}

float StagePatternMonster::SkillPowerToGive() const { return Difficulty().giveSkillPowerUnit * giveSkillPowerRatio; }

bool StagePatternMonster::IsDataValid() const {
  return stageData && Guarded(this, [this] { stageData->GetStageSpawnData(); });
}

Routine StagePatternMonster::GetEnumerator(NodeStage& node) {
  GamePlayController::Instance().LockPauseButton(false);
  // The chapter that is current when the wave starts need not be the one whose walk plays it, nor have a stage at
  // all: the wave keeps to its own node's limit.
  const std::shared_ptr<ChapterDataBase>& chapter = ChapterManager::Instance().currentChapter;
  // The spawning routine is added ahead of the timer, which reads the isEnd that it clears. The
  // pattern is shared, so the flag may still be true from an earlier play.
  TaskExecutor executor;
  executor.Add(MonsterLevels());
  executor.Add(UpdateGamePlayFightingTime(node.fightingTime, chapter ? chapter->GetID() : node.id));
  co_await While(&IsWaiting);
  co_await executor.RunToEnd();
}

Routine StagePatternMonster::MonsterLevels() {
  const Ref<GamePlayController> run = &GamePlayController::Instance();
  isEnd = false;
  ShowPlayPage();
  try {
    StageSpawnController spawner(*run, stageData->GetStageSpawnData(), run->currentGameDistance, CoinToGive(),
                                 SkillPowerToGive());
    // Comes after the spawner is built: if its constructor throws, the bar is not turned on for a
    // wave that never starts.
    if (run->hero) run->hero->SetHPBarAvailable(true, false);
    co_await spawner.GetEnumerator(GetIsMirrored());
  } catch (const std::exception& error) {
    // The timer runs until the wave has ended, so a wave with bad data would hold the run for ever.
    Log::Exception(error, this);
  }
  isEnd = true;
  if (run->isGaming && run->hero) run->hero->SetHPBarAvailable(false);
  co_await NextFrame();
}

// The id is taken by value so that the routine owns it across its waits; a reference could outlive
// the text it names.
Routine StagePatternMonster::UpdateGamePlayFightingTime(int limit, std::string chapterId) {
  const Ref<GamePlayController> run = &GamePlayController::Instance();
  while (run->isGaming && !isEnd) {
    run->gamePlayFightingTime += Routine::Delta();
    if (limit > 0) {
      // With a limit of 30, a count of 29.5 shows 0.5 seconds left, and a count of 30 fails the
      // run.
      const float remaining = static_cast<float>(limit) - run->gamePlayFightingTime;
      if (remaining > 0.f) {
        run->UpdateGamePlayFightingTime(remaining);
      } else {
        Log::Info("時間到ㄌ！");
        run->OnFailed();
      }
    }
    co_await NextFrame();
  }
  run->HideGamePlayFightingTime();
  // The count runs on through the node's waves, so this is the node's time up to here and not the
  // wave's own: waves of 20 and 15 seconds are noted as 20 and 35.
  run->chapterInfo.emplace_back(chapterId + "/" + name, run->gamePlayFightingTime);
}

Routine StagePatternFever::GetEnumerator(NodeStage& node) {
  // The wave makes the same call, but only after the lead-in.
  GamePlayController::Instance().LockPauseButton(false);
  EnvironmentManager::Instance().PlayCurrentTransitionParticle();
  co_await Seconds(kFeverLeadIn);
  co_await StagePatternMonster::GetEnumerator(node);
}

}  // namespace lf
