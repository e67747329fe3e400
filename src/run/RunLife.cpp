// A run from its start to its end: setting it up, driving the chapter's walk, and clearing away after it.
#include "app/audio/AudioController.h"
#include "app/tutorial/TutorialManager.h"
#include "data/GlobalGameSetting.h"
#include "economy/passes/VIPFunctionManager.h"
#include "effects/EffectManager.h"
#include "effects/areas/ColliderTriggerManager.h"
#include "engine/core/Strings.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/PlayerParametersManager.h"
#include "run/GamePlayController.h"
#include "run/camera/CameraController.h"
#include "run/hero/Hero.h"
#include "run/items/GoldDigger.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/StageObject.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/StagePatternMonster.h"
#include "stage/environment/EnvironmentManager.h"
#include "stage/stations/StageStations.h"
#include "view/ViewController.h"

namespace lf {
namespace {

constexpr const char* kCharacterDemoId = "CharacterDemo";

constexpr float kEntryHeight = 9.f;
constexpr float kEntrySeconds = 1.5f;
constexpr float kEntryFlashSeconds = 1.f;
constexpr float kEntryFovRatio = 0.7f;

constexpr std::pair<std::string_view, TutorialFlag> kTutorialChapters[] = {
    {"CH00_01", TutorialFlag::Chapter00_01Complete},
    {"CH00_02", TutorialFlag::Chapter00_02Complete},
    {"CH00_03", TutorialFlag::Chapter00_03Complete},
};

// Main mode is checked first, so a main chapter counts as Main whatever its id. Among the rest the
// id decides: "CharacterDemo" gives Character and any other id gives Event.
GamePlayController::LastPlayChapterType KindOf(const ChapterDataBase& chapter) {
  using enum GamePlayController::LastPlayChapterType;
  if (chapter.mode == ChapterDataBase::ChapterMode::Main) return Main;
  return chapter.GetID() == kCharacterDemoId ? Character : Event;
}

void ShowSceneryOf(const ChapterDataBase& chapter) {
  EnvironmentManager& environment = EnvironmentManager::Instance();
  EnvironmentManager::SetMilestoneState(chapter.enterMilestoneEnvironmentState);
  environment.UpdateEnvironmentSet();
  environment.SetState(EnvironmentPageSate::Game);
  environment.SetConditionalView(EnvironmentSymbol::Normal);
}

// Sets a flag only when the id is in the table and ChapterManager already counts the chapter as
// passed, so GamePlayTask calls this after TakeResult. "CH00_02" passed sets Chapter00_02Complete;
// an id outside the table does nothing.
void NoteTutorialChapterPassed(const std::string& chapterId) {
  for (const auto& [id, flag] : kTutorialChapters) {
    if (id == chapterId && ChapterManager::Instance().IsChapterPassed(chapterId)) {
      TutorialManager::Instance().SetTutorialFlag(flag);
    }
  }
}

}  // namespace

std::shared_ptr<TaskExecutor> GamePlayController::StartMainGameTask() {
  // Both executers are emptied before the new tasks exist. SetUpWorld later adds the play time
  // routine to one of them, so clearing after that would stop the clock.
  gamePlayUpdateExecuter.Clear();
  gamePlayUnpauseUpdateExecuter.Clear();
  // The main loop asks these before the run's first step.
  isPause = isContinueing = false;
  AudioController::Instance().RefreshMusic(AudioController::MusicState::Fight);
  AudioController::Instance().SetMusicParmeter(0.f);

  const ChapterManager& chapters = ChapterManager::Instance();
  auto executor = std::make_shared<TaskExecutor>();
  executor->Add(GamePlayTask(chapters.currentChapter, chapters.currentChapterFactory));
  executor->Add(GamePlayOnUIStart());
  return executor;
}

Routine GamePlayController::GamePlayTask(std::shared_ptr<ChapterDataBase> chapter,
                                         std::shared_ptr<IChapterFactory> factory) {
  AnnounceChapter(*chapter);
  ShowSceneryOf(*chapter);
  // The order of these three calls matters. ResetRun sets isGaming, which the play time routine
  // started in SetUpWorld loops on, and it empties proactiveDataInGamePlay, which InitSkillBtn
  // fills from SetUpWorld. StartGameAnimation needs the hero that SetUpWorld makes.
  ResetRun();
  SetUpWorld();
  StartGameAnimation();

  const ResumableTask walk(chapter->GetChapterEnumerator());
  factory->OnEnterChapterFactory(*chapter);
  chapter->OnEnterChapter();
  // Steps the walk by hand, once a frame with that frame's delta. The loop looks at the two flags
  // and not at whether the walk has finished, so a run ends only when isGaming is cleared or
  // isExiting is set.
  while (isGaming && !isExiting) {
    walk.Resume(Routine::Delta());
    co_await NextFrame();
  }
  walk.Dispose();
  chapter->OnLeaveChapter();
  // Kept in a local because ForfeitRun clears isExiting, while the steps below still have to know
  // that the run was given up.
  const bool isLeft = isExiting;
  // Has to come before TakeResult, so that the coins and chests of a run given up are already gone
  // when the result is taken.
  if (isLeft) ForfeitRun();
  TakeResult(*chapter, *factory, !isLeft);
  factory->OnLeaveChapterFactory(*chapter);

  if (isLeft) {
    OnGameOver();
    co_await NextFrame();
  } else {
    if (!isFailed) NoteTutorialChapterPassed(chapter->GetID());
    OnGameOver();
  }
  TidyUpForHome();
}

void GamePlayController::AnnounceChapter(const ChapterDataBase& chapter) {
  lastPlayChapter = KindOf(chapter);
  TutorialManager::Instance().OnEnterChapter(chapter.GetID());
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::EnterChapter,
                                              {{AnalysicDefine::EventParameters::ChapterId, chapter.GetID()}});
}

// Brings the run's counters and flags back to their start and turns isGaming on. keepResultAtQuit
// is emptied too, so a callback left by an earlier run can't keep a result when the app quits
// during this one. The pause flags are not touched here, as StartMainGameTask has cleared them
// already.
void GamePlayController::ResetRun() {
  keepResultAtQuit = {};
  ownedChestIdInGameplay.clear();
  chapterInfo.clear();
  proactiveDataInGamePlay = nullptr;
  starDustInGameplay = totalCoinTimes = autoBtnSwitchTimes = 0;
  coinInGameplay = totalCoinInGameplay = skillPowerInGameplay = 0.f;
  isFailed = isExiting = isRedeemeEnable = isAddedPlayTime = isHeroDiedOrResurrectionAnimation = false;
  isResultTaken = false;
  isLockPauseButton = hasContinue = isDontFall = false;
  isGaming = true;
  StageStations::ClearOwnedItems();
  EffectManager::Instance().ResetEffectableObjectQuery();
  StageObject::InitStageObjectQuery();
  StagePatternMonster::SwitchIsMirrored();
}

void GamePlayController::SetUpWorld() {
  // The hero hangs in tmpFolder, whose children OnGameOver destroys, so each run starts with a
  // fresh one made from the template.
  hero = Instantiate(*heroTemplate, Vec3(0.f, GlobalGameSetting::Instance().heroY, 0.f), Quat(), tmpFolder.Get());
  hero->Init(PlayerParametersManager::Instance().GetCharacterRecord().id);

  SetGlobalEnemySaturation(1.f, 0.f);
  StageObjectMovement::SetWorldSpeedScale(1.f);
  CameraController::Instance().ResetCamera();
  HideGamePlayFightingTime();
  InitSkillBtn();
  // The handle is kept so that OnGameOver can take the clock out of the executer again.
  gamePlayTimeTask = AddToUpdateExecuter(UpdateGamePlayTime());

  // The digger is made visible either way; isCoinElf decides whether it is enabled and plays its
  // entrance.
  const bool hasCoinElf = VIPFunctionManager::Instance().isCoinElf;
  goldDiggerInstance->SetIsEnable(hasCoinElf);
  goldDiggerInstance->SetVisible(true);
  if (hasCoinElf) goldDiggerInstance->OnEnterAnimation();
}

// Starts the entry and returns at once, so it plays on while the chapter is already being walked.
// The hero drops from height 9 to heroY in 1.5 seconds and flashes for the first second of it,
// while the field of view widens from 0.7 of its default to the whole, that is from 42 to 60.
void GamePlayController::StartGameAnimation() {
  EnvironmentManager::Instance().PlayCurrentTransitionParticle();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_SceneTransition);

  // The lambda holds its own copy of the hero reference, so it settles the hero that made this
  // dive even if the member has been given another one since.
  const auto settle = [diver = hero] {
    diver->SwitchGhostTrail(false);
    diver->ResetAnimationToIdle();
  };
  TweenMoveY(hero->GetTransform(), GlobalGameSetting::Instance().heroY, kEntrySeconds)
      .From(kEntryHeight)
      .SetEase(Ease::OutCubic)
      .OnComplete({hero, settle});
  hero->PlayInvinvibleFlashAnimation(kEntryFlashSeconds);

  CameraController& camera = CameraController::Instance();
  // The zoom is tied to the rig's transform, which lets StopAndResetCamera end it when the run is
  // left during the entry. Otherwise its next step would set the field of view again after the
  // reset. Unlike the dive it runs on unscaled time, so slowing or stopping the game's time
  // doesn't hold it up.
  TweenValue(&camera.GetTransform(), kEntryFovRatio, 1.f, kEntrySeconds,
             [&camera](float ratio) { camera.SetFOV(ratio); })
      .SetEase(Ease::OutCubic)
      .SetUnscaled()
      .OnComplete({&camera, [&camera] { camera.ResetCamera(); }});
}

Routine GamePlayController::GamePlayOnUIStart() {
  // The views of some effects hang in the run's page.
  co_await While([] { return ViewController::Instance().IsPageTransition(); });
  // The run may have ended while the page was still changing, and then no effects must be added
  // for it.
  if (!isGaming) co_return;

  const PlayerParametersManager& player = PlayerParametersManager::Instance();
  const CharacterRecordData record = player.GetCharacterRecord();
  EffectManager& effects = EffectManager::Instance();
  effects.AddFixedEffects();
  effects.AddCharacterEffects(record);
  effects.AddTalentEffects(record);
  effects.AddStoneEffects(player.GetStones());
  effects.AddTrophyEffects(player.GetTropyRecord());

  // Health is filled after the effects are added, so whatever they change in GetHp counts from the
  // start. startMaxHp then takes the value that the hero really holds after the set.
  hero->SetCurrentHp(hero->GetHp());
  hero->OnHpChange();
  hero->startMaxHp = hero->CurrentHp();
}

// Adds up only the frames that are not paused: ten seconds of play with a pause of three among
// them give 7. The routine ends by itself once isGaming is false.
Routine GamePlayController::UpdateGamePlayTime() {
  gamePlayTime = 0.f;
  while (isGaming) {
    if (!isPause) gamePlayTime += Routine::Delta();
    co_await NextFrame();
  }
}

// Only raises flags; the clearing away is left to GamePlayTask, which leaves its loop at its next
// check and reads isExiting there. The pending gameOverTask is dropped first, so it can't go on
// beside the exit. Listeners of OnExitGamePlay are called last and find the flags already set.
void GamePlayController::ExitGamePlay() {
  // A pause menu opened just before the goal's chest kept the result still offers to give up.
  if (isResultTaken) return Log::Info("The run's result is kept, so it is no longer given up");
  gameOverTask.Dispose();
  isExiting = isFailed = true;
  isGaming = isPause = isContinueing = isPlayerDied = false;
  OnExitGamePlay.Invoke();
}

// A kill forfeits a run, and so does a quit before the goal; a quit after it is the player's way out of a run won,
// also when the goal's chest has kept most of the result already: what only the run's end does is still to do.
void GamePlayController::OnAppQuit() {
  // An empty keepResultAtQuit means that there is nothing to keep yet, and the run is then
  // forfeited simply by doing nothing.
  if (!isGaming || !keepResultAtQuit) return;
  // The member is emptied before the callback runs, so a second quit notice returns above and the
  // result is not kept twice.
  std::exchange(keepResultAtQuit, {})();
  if (isResultTaken) NoteTutorialChapterPassed(ChapterManager::Instance().currentChapter->GetID());
}

// Leaves isFailed as ExitGamePlay set it, so the run still counts as failed in the steps after
// this one. Clearing isExiting is why GamePlayTask remembers it beforehand.
void GamePlayController::ForfeitRun() {
  coinInGameplay = 0.f;
  ownedChestIdInGameplay.clear();
  isRedeemeEnable = isExiting = false;
  Log::Info("Exit Game Play");
}

void GamePlayController::OnGameOver() {
  for (SceneObject* child : tmpFolder->Children()) Destroy(child);
  for (StageObject* object : StageObject::GetAllStageObject()) object->OnClear();
  ColliderTriggerManager::Instance().RecoveryAllUsingObject();
  RemoveFromUpdateExecuter(gamePlayTimeTask);
  hero->DestoryEffectableObject();
  ViewController::Instance().TryLeaveAllOverlayPage();

  std::vector<std::string> waves;
  for (const auto& [name, seconds] : chapterInfo) waves.push_back(Strings::FormatTemplate("{0}:{1}", name, seconds));
  Log::Info("ChapterInfo = {}", Strings::Join(waves, ",\n"));
  Log::Info("GameOver");
}

void GamePlayController::TidyUpForHome() {
  goldDiggerInstance->SetVisible(false);
  heroWakeUpGodMesh->SetEnabled(false);
  // Stopping comes with the reset here because the entry zoom may still be running when a run is
  // left early.
  CameraController::Instance().StopAndResetCamera();
  EnvironmentManager::Instance().SetState(EnvironmentPageSate::Welcome);
}

}  // namespace lf
