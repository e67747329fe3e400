// Lets the bot play day after day, prints how it went, and holds the result against what the balance promises.
#include <algorithm>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "playtest/Command.h"
#include "playtest/PlayerBot.h"
#include "playtest/Playtest.h"
#include "progression/chapters/ChapterManager.h"

namespace lf {
namespace {

constexpr int kRunsADay = 3;
constexpr float kShortestWin = 60.f;  // seconds
constexpr float kLongestWin = 240.f;
constexpr const char* kTutorialArea = "CH00";
constexpr const char* kLastChapter = "CH02_05";
// What a person who plays like `autoplay human` may expect of the first chapters after the tutorial.
constexpr int kFirstChapters = 8;
constexpr int kMostTries = 2;
constexpr int kLeastTutorialHp = 50;  // percent
constexpr int kSteepestHpFall = 30;   // percent points from one chapter to the next
// Days on which such a player may try one chapter before levelling has taken it past.
constexpr int kMostDaysOfTries = 5;
// A player whose chest slots are full looks in again this often, and opens what the keys allow.
constexpr const char* kBlockedGlance = "skip 0.05";  // hours: three minutes
constexpr double kLongestWait = 24 * 60;             // minutes

using Runs = std::vector<PlayerBot::Run>;

bool IsPassed(const std::string& chapterId) { return ChapterManager::Instance().IsChapterPassed(chapterId); }

// A row for each chapter, which tells of its last attempt.
void PrintTable(const Runs& runs) {
  std::puts("| chapter | attempts | result | run length | HP left | day | hero level |\n|---|---|---|---|---|---|---|");
  for (auto first = runs.begin(); first != runs.end();) {
    const auto end =
        std::find_if(first, runs.end(), [&](const auto& run) { return run.chapterId != first->chapterId; });
    const PlayerBot::Run& last = *(end - 1);
    std::puts(Format("| {} | {} | {} | {} s | {} % | {} | {} |", last.chapterId, static_cast<int>(end - first),
                     last.isWon ? "won" : "lost", RoundToInt(last.seconds), last.hpLeft, last.day, last.heroLevel)
                  .c_str());
    first = end;
  }
}

void CheckRuns(const Runs& runs) {
  for (const PlayerBot::Run& run : runs) {
    if (!run.isWon && run.chapterId.starts_with(kTutorialArea)) Throw("the tutorial's {} was lost", run.chapterId);
    if (run.isWon && (run.seconds < kShortestWin || run.seconds > kLongestWin)) {
      Throw("{} took {} s", run.chapterId, RoundToInt(run.seconds));
    }
  }
}

// The tutorial is won at the first try with half the HP or more, each of the first chapters after it within two tries,
// and the HP left falls from one chapter to the next by no more than a step.
void CheckPlayedLikeAPerson(const Runs& runs) {
  const PlayerBot::Run* previous = nullptr;
  int chapters = 0;
  for (auto first = runs.begin(); first != runs.end() && chapters < kFirstChapters;) {
    const auto end =
        std::find_if(first, runs.end(), [&](const auto& run) { return run.chapterId != first->chapterId; });
    const PlayerBot::Run& last = *(end - 1);
    const int tries = static_cast<int>(end - first);
    if (last.chapterId.starts_with(kTutorialArea)) {
      if (tries > 1 || last.hpLeft < kLeastTutorialHp) {
        Throw("the tutorial's {} took {} tries and ended with {} % HP", last.chapterId, tries, last.hpLeft);
      }
    } else {
      ++chapters;
      if (!last.isWon || tries > kMostTries) Throw("{} took more than {} tries", last.chapterId, kMostTries);
    }
    if (previous && previous->hpLeft - last.hpLeft > kSteepestHpFall) {
      Throw("{} ended with {} % HP, after {} % in {}", last.chapterId, last.hpLeft, previous->hpLeft,
            previous->chapterId);
    }
    previous = &last;
    first = end;
  }
}

void CheckNoChapterHoldsAPersonBack(const Runs& runs) {
  for (auto first = runs.begin(); first != runs.end();) {
    const auto end =
        std::find_if(first, runs.end(), [&](const auto& run) { return run.chapterId != first->chapterId; });
    const int days = (end - 1)->day - first->day + 1;
    if (days > kMostDaysOfTries) Throw("{} was tried on {} days", first->chapterId, days);
    first = end;
  }
}

void PlayDays(Playtest& game, PlayerBot& bot, int days, const std::string& goal, bool upgrades) {
  for (bot.GoHome(); !IsPassed(goal);) {
    if (std::ranges::count(bot.runs, bot.day, &PlayerBot::Run::day) < kRunsADay) {
      bot.Dive();
    } else if (bot.day < days) {
      ++bot.day;
      RunLine(game, "skip 24");
      game.Restart();
      bot.GoHome();
    } else {
      return;
    }
    bot.Collect();
    if (upgrades) bot.Upgrade();
  }
}

void Campaign(Playtest& game, Arguments& arguments) {
  const int days = RoundToInt(arguments.Number());
  const bool isWhole = arguments.IsEmpty();
  const std::string goal = isWhole ? kLastChapter : arguments.Word();
  PlayerBot bot(game);
  PlayDays(game, bot, days, goal, true);
  if (isWhole && IsPassed(goal)) bot.EnterEndlessTower();
  PrintTable(bot.runs);
  if (!IsPassed(goal)) Throw("{} was not passed in {} days", goal, days);
  // A person kills more slowly, so the length of a run is held only against the bot who plays well.
  if (game.botStyle == "human") {
    CheckPlayedLikeAPerson(bot.runs);
    CheckNoChapterHoldsAPersonBack(bot.runs);
  } else {
    CheckRuns(bot.runs);
  }
}

void CampaignWithoutUpgrades(Playtest& game, Arguments& arguments) {
  const int days = RoundToInt(arguments.Number());
  const std::string wall = arguments.Word();
  PlayerBot bot(game);
  PlayDays(game, bot, days, wall, false);
  PrintTable(bot.runs);
  if (IsPassed(wall)) Throw("{} was passed without an upgrade", wall);
}

double MinutesSince(DateTime start) { return (Clock::UtcNow() - start).TotalMinutes(); }

// Dives again as soon as it is home, with no day between, and tells each time that the Go button held it back.
void CampaignNonstop(Playtest& game, Arguments& arguments) {
  const double minutes = arguments.Number();
  PlayerBot bot(game);
  const DateTime start = Clock::UtcNow();
  std::vector<std::string> waits;
  for (bot.GoHome(); MinutesSince(start) < minutes;) {
    if (!bot.TryDive()) {
      const size_t dives = bot.runs.size();
      const double blockedAt = MinutesSince(start);
      double lastLook = blockedAt;
      do {
        if (lastLook - blockedAt > kLongestWait) Throw("the Go button stayed disabled for a day");
        RunLine(game, kBlockedGlance);
        bot.Collect();
        lastLook = MinutesSince(start);
      } while (!bot.TryDive());
      waits.push_back(Format("after {} dives, at minute {}, for {} minutes", dives, RoundToInt(blockedAt),
                             RoundToInt(lastLook - blockedAt)));
    }
    bot.Collect();
    bot.Upgrade();
  }
  PrintTable(bot.runs);
  std::puts(Format("{} dives in {} minutes", bot.runs.size(), RoundToInt(MinutesSince(start))).c_str());
  for (const std::string& wait : waits) std::puts(Format("The Go button was disabled {}.", wait).c_str());
  if (!waits.empty()) Throw("the Go button was disabled {} times", waits.size());
}

const RegisterCommands registered = {{"campaign", Campaign},
                                     {"campaign-without-upgrades", CampaignWithoutUpgrades},
                                     {"campaign-nonstop", CampaignNonstop}};

}  // namespace
}  // namespace lf
