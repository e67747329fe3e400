// The root of the game scene. It starts the managers in their order, plays the opening story for a new player, and
// then alternates home and run for as long as the scene lives.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/tasks/TaskExecutor.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class ApplicationController : public SceneSingleton<ApplicationController> {
 public:
  // The stored record of which version ran last.
  struct ApplicationVersion {
    std::string lastVersion;
    bool isResetChapterProgress_2020_8_13_EA = false;

    static void Describe(Type<ApplicationVersion>& t);
    static void CheckVersion(bool forceCheck);
  };

  // Holds the highest environment group that a chapter transition has introduced.
  static constexpr const char* Key_LastEnvironmentId = "Key_LastEnvironmentId";

  // Shows the page "Play" and then starts a run of the current chapter.
  void StartGame();
  RoutineHandle ShowWelcomePage();
  RoutineHandle ShowCharacterPage();
  // Goes through the whole start-up again, from the frame's end.
  static void ReloadGame();
  // On a new calendar day, once the tutorial is over, offers the reload and answers true.
  bool ChangeDateCheck();

  // All managers have been started.
  bool IsInit() const { return isInit; }
  // Home has been reached and no run is asked for.
  bool IsAtHome() const { return isAtHome; }
  // Setting it makes the main loop leave home and start a run; each return home clears it.
  bool IsInGame() const { return isInGame; }
  void SetIsInGame(bool value) { isInGame = value; }
  static bool ShowOpening();

  // For tasks that go on at home and in a paused run.
  void AddToApplicationExecuter(const ResumableTask& task) { applicationExecutor.Add(task); }
  void RemoveFromApplicationExecuter(const ResumableTask& task) { applicationExecutor.Remove(task); }

  static void RefreshMainChapterAchievementState();

 private:
  void OnCreated() override;
  void OnFrame() override;

  // Start-up
  Routine InitRunner();
  void Init();
  void RegisterUIEvent();
  Routine OpeningStory();

  // Main loop
  Routine ApplicationTask();
  Routine GoHome();
  Routine PlayWayHome();
  Routine PlayRun();

  bool isInit = false;
  bool isAtHome = false;
  bool isInGame = false;
  // The local day on which the scene started.
  DateTime today;
  TaskExecutor applicationExecutor;
};

}  // namespace lf
