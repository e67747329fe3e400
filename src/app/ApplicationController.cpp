// What screens ask of the root controller, and its main loop.
#include "app/ApplicationController.h"

#include "app/SettingManager.h"
#include "app/audio/AudioController.h"
#include "app/splash/LoadingManager.h"
#include "app/tutorial/TutorialManager.h"
#include "economy/purchase/IAPController.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/UntilWithin.h"
#include "engine/text/Localization.h"
#include "foundation/MainThreadQueue.h"
#include "foundation/time/Benchmarker.h"
#include "persistence/GameDataManager.h"
#include "persistence/LocalPrefs.h"
#include "persistence/PrefsProvider.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/stones/StoneSystem.h"
#include "run/GamePlayController.h"
#include "run/camera/CameraController.h"
#include "screens/store_and_rewards/navigation/UI_NavigationBar.h"
#include "stage/environment/EnvironmentManager.h"
#include "view/ViewController.h"
#include "view/kit/UIManager.h"
#include "view/kit/dialogs/UI_MessageBox.h"

namespace lf {
namespace {

constexpr int kCharacterTab = 1;
constexpr int kHomeTab = 2;
constexpr int kFirstEnvironmentGroup = 1;
constexpr int kBenchmarkSeconds = 10;
// At this many frames a second or fewer, the device gets the low quality.
constexpr float kSlowFrameRate = 25.f;

// Hands back the request still open, so that a caller can hang its OnStart or OnChanged on it
// before calling Show.
FullPageChanger& RequestPage(std::string_view page) {
  return ViewController::FullPageChanger().SetPage(page).SetWaitPreviousPageFinish(true);
}

// Where no navigation bar is registered, the request for a tab is dropped without an error.
void GoToTab(int tab) {
  if (auto* bar = ViewController::Instance().GetInjectionInstance<UI_NavigationBar>()) bar->GoToPage(tab);
}

void ChooseQuality(float framesPerSecond) {
  using Quality = SettingManager::QualityLevel;
  SettingManager::Instance().SetQuality(framesPerSecond > kSlowFrameRate ? Quality::High : Quality::Low);
  // Set together with the result and not when the measuring starts, so a measurement that never
  // reports is taken again at a later run.
  GameDataManager::SetHaveAutoBenchmark(true);
}

void BenchMark() {
  if (GameDataManager::HaveAutoBenchmark()) return Log::Info("Pass the auto benchmark due to it is done before.");
  Benchmarker::Instance().StarBenchmark(kBenchmarkSeconds, {Owner::Forever(), ChooseQuality});
}

constexpr float kLongestWaitForMusic = 1.f;

// Without a LoadingManager set there is no splash to wait for, and the way home goes on at once.
bool MayMusicStart() { return LoadingManager::IsReadyToPlayMusic() || !LoadingManager::Instance().IsSet(); }

// Answers true once for each area that the player reaches.
bool NoteNewArea() {
  const std::shared_ptr<IMainChapterData> frontier = ChapterManager::Instance().GetMinUnPassedMainChapter();
  const int group = frontier->GetChapterEnvironmentGroupId();
  // The chapter that has none before it is where the game begins, so its area is not announced and
  // nothing is stored for it.
  if (frontier->GetChapterData()->GetPreviousChapterId().empty()) return false;
  // The stored group only grows. With nothing stored it counts as 1, so a frontier in group 2
  // stores 2 and answers true, and the next call finds 2 >= 2 and answers false. A leap from group
  // 1 to 3 is announced once.
  if (PrefsProvider::GetInt(ApplicationController::Key_LastEnvironmentId, kFirstEnvironmentGroup) >= group)
    return false;
  // Stored before the caller plays the transition, so the area counts as seen even if the
  // transition does not reach its end.
  PrefsProvider::SetInt(ApplicationController::Key_LastEnvironmentId, group);
  return true;
}

}  // namespace

void ApplicationController::StartGame() {
  // The flag that ApplicationTask waits for is set once the page has changed, not when it is asked
  // for, so the run does not begin behind the old page.
  RequestPage(ViewPages::Play).OnChanged(this, [this] { isInGame = true; }).Show();
}

RoutineHandle ApplicationController::ShowWelcomePage() {
  const std::string page = UIManager::GetWelcomeByTutorial();
  FullPageChanger& request = RequestPage(page);
  // The tutorial may choose another page than Welcome, and then the bar's tab is left as it is.
  if (page == ViewPages::Welcome) request.OnStart(this, [] { GoToTab(kHomeTab); });
  return request.Show();
}

RoutineHandle ApplicationController::ShowCharacterPage() {
  return RequestPage(ViewPages::CharacterInfoPower).OnStart(this, [] { GoToTab(kCharacterTab); }).Show();
}

// The save is written before anything is taken down. The scene is only requested here and is built
// when Scenes applies its requests, so the caller's code still runs to its end in the old scene.
void ApplicationController::ReloadGame() {
  LocalPrefs::Save();
  IAPController::ClearAllBuyable();
  AudioController::Instance().StopMusic();
  Scenes::Load(LoadingManager::kSceneName);
}

// Answers true when the box was put up. A clock set back to an earlier day does not count as a
// change, nor does any change before the last tutorial is finished.
bool ApplicationController::ChangeDateCheck() {
  using Localization::Translate;
  if (!TutorialManager::IsLastTutorialFinish() || Clock::Today() <= today) return false;
  // Posted, so that the box has finished with the press before it is destroyed.
  const Callback<> reload(this, [this] { MainThreadQueue::Instance().Enqueue({this, ReloadGame}); });
  UI_MessageBox::Show(Translate("Title_Info"), Translate("Title_ChangeDateMsg"), {{Translate("Confirm"), reload}});
  return true;
}

bool ApplicationController::ShowOpening() {
  return !TutorialManager::IsChpaterPassed(TutorialFlag::Chapter00_01Complete);
}

// Both figures are worked out anew from the top passed chapter rather than added up, so calling
// this at every return home counts nothing twice. With no chapter passed, nothing is reported.
void ApplicationController::RefreshMainChapterAchievementState() {
  const ChapterManager& chapters = ChapterManager::Instance();
  const std::shared_ptr<IMainChapterData> chapter = chapters.GetTopPassedMainChapter();
  if (!chapter) return;
  const ChapterManager::MainChapterIndex index = chapters.GetMainChapterIndex(chapter->GetID());
  const int group = chapter->GetChapterEnvironmentGroupId();

  const auto report = [](AchievementType type, int value) {
    AchievementSystem::Instance().UpdateAchievement(type, value, AchievementProgressUpdateType::OverrideForce);
  };
  report(AchievementType::MainChpaterLevelClear, ChapterManager::GetChapterAchievemtLevelIndex(group, index.position));
  // A group counts as cleared only with its last chapter: in group 3, position 4 of 10 reports 2,
  // and position 10 of 10 reports 3.
  report(AchievementType::MainChapterEnvironmentClear, index.position == index.count ? group : group - 1);
}

void ApplicationController::OnFrame() { applicationExecutor.Resume(Time::Delta()); }

// The outer loop of the game: home, wait for StartGame, play, and home again. isAtHome turns true
// only when GoHome has run to its end, with its transition.
Routine ApplicationController::ApplicationTask() {
  while (true) {
    co_await GoHome();
    isAtHome = true;
    co_await Until([this] { return isInGame; });
    isAtHome = false;
    co_await PlayRun();
  }
}

Routine ApplicationController::GoHome() {
  ChapterManager::Instance().SetChapter(ChapterManager::Instance().GetMinUnPassedMainChapter());
  // Cleared before the first wait below. A StartGame that comes during those waits therefore keeps
  // its effect, and ApplicationTask goes straight on to the run.
  isInGame = false;

  EnvironmentManager& environment = EnvironmentManager::Instance();
  environment.UseTemporarilyEnvironmentId = false;
  environment.UpdateEnvironmentSet();
  environment.SetState(EnvironmentPageSate::Welcome);

  // Read while the splash's sweep comes over the screen, rather than in the frame that starts the way home.
  AudioController::Instance().PrepareMusic(AudioController::MusicState::Main);
  // This wait has no time limit, unlike the one for the reading below.
  co_await Until(MayMusicStart);
  // Reading goes on beside the frames, and only where they leave a core free: a little longer is waited for it, so
  // that the frame that starts the music need not wait for the reading itself.
  co_await UntilWithin(
      kLongestWaitForMusic, [] { return AudioController::Instance().IsMusicReady(AudioController::MusicState::Main); },
      true);
  AudioController::Instance().RefreshMusic(AudioController::MusicState::Main);
  co_await PlayWayHome();

  CameraController::MainCamera().postProcessing = false;
  RefreshMainChapterAchievementState();
  StoneSystem::RefreshAchievements();
}

Routine ApplicationController::PlayWayHome() {
  // Asked first, so a newly reached area is noted and shown even after a character chapter, and
  // the character page is then not opened.
  if (NoteNewArea()) {
    co_await EnvironmentManager::Instance().PlayChapterTransition();
  } else if (GamePlayController::Instance().lastPlayChapter == GamePlayController::LastPlayChapterType::Character) {
    // Not awaited, unlike the two transitions: GoHome goes on to its last steps while the page is
    // still opening.
    ShowCharacterPage();
  } else {
    co_await EnvironmentManager::Instance().PlayBGTransition();
  }
}

// Returns when the run's main task has finished, which lets ApplicationTask go home.
Routine ApplicationController::PlayRun() {
  BenchMark();
  const Ref<GamePlayController> run = &GamePlayController::Instance();
  const std::shared_ptr<TaskExecutor> gamePlayTaskExecutor = run->StartMainGameTask();
  while (!gamePlayTaskExecutor->IsFinished()) {
    const float delta = Routine::Delta();
    // Resumed on every frame, paused or not, for work that must go on during a pause.
    run->gamePlayUnpauseUpdateExecuter.Resume(delta);
    // While paused or continuing, the updates and the main task both stand still and the time that
    // passes is not made up later. Otherwise the updates go before the main task in each frame.
    if (!run->isPause && !run->isContinueing) {
      run->gamePlayUpdateExecuter.Resume(delta);
      gamePlayTaskExecutor->Resume(delta);
    }
    // Outside the condition, so that a paused run also gives the frame back; without it the loop
    // would spin with no way for the pause to end.
    co_await NextFrame();
  }
}

}  // namespace lf
