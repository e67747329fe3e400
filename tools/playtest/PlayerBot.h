// A plain player of the whole game. It acts only by steering and tapping, follows the tutorial, watches no
// advertisement and spends no gem. It reads from the game only what a red dot or a label would tell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf {

class Playtest;

class PlayerBot {
 public:
  struct Run {
    std::string chapterId;
    int day = 0;
    int heroLevel = 0;
    float seconds = 0.f;  // from the dive to the result, with the stations
    // In percent of the most, when it was lowest: at the end the hero has often healed at a station or recovered.
    int hpLeft = 100;
    bool isWon = false;
  };

  int day = 1;
  std::vector<Run> runs;

  explicit PlayerBot(Playtest& game) : game(game) {}

  // Each of these ends on a quiet home page.
  void GoHome();
  void Collect();
  void Upgrade();
  void Dive();
  // False, and home again, when the fight's Go button is disabled, as it is while every chest slot is taken.
  bool TryDive();
  void EnterEndlessTower();

 private:
  bool TryTap(std::string_view control);
  void Tap(std::string_view control);
  bool Visit(std::string_view control);
  void DismissDialogs();
  void TapAll(std::string_view control);
  void PlayRun();
  void WatchHp(Run& run);
  void OpenChests();
  void ClaimMissions();
  void LevelHero();
  void InstallStones();
  void LevelStones();

  Playtest& game;
};

}  // namespace lf
