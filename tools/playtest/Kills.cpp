// Stops the game as a kill would, at a chosen write of the save: just before the new file is renamed over the old one,
// when its bytes are on disk. What is left in the data folder is then exactly what a SIGKILL at that moment leaves.
//
//   flow-begins [at-run-end]   counts the writes of the save from here on, and kills the game before the one that
//                      --kill-before-save N names (none without it; with 0, here, once what came before is written).
//                      With at-run-end it first plays on until the run has ended, so that the next write is the one
//                      that keeps the run's result.
//   saves-counted      prints how many have been counted, so that a sweep knows how many kill points a flow has
#include "playtest/Kills.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "persistence/LocalPrefs.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "run/GamePlayController.h"

namespace lf {
namespace {

struct KillPoint {
  int counted = 0;
  int killAt = -1;
  bool isCounting = false;
};

KillPoint killPoint;

constexpr float kLongestRun = 900.f;  // seconds

[[noreturn]] void Kill(const std::string& where) {
  std::printf("killed %s\n", where.c_str());
  std::fflush(stdout);
  raise(SIGKILL);
  std::abort();
}

void BeforeRename(const std::string& path) {
  if (!killPoint.isCounting || !path.ends_with(std::string("/") + std::string(LocalPrefs::kFileName))) return;
  if (++killPoint.counted == killPoint.killAt) Kill(Format("before write {} of the save", killPoint.counted));
}

// What the frame has changed so far is written first, so that a kill before the flow's first write leaves the folder
// as it was when the flow began.
void FlowBegins(Playtest& game, Arguments& arguments) {
  if (!arguments.IsEmpty()) {
    if (arguments.Word() != "at-run-end") Throw("flow-begins takes nothing or at-run-end");
    game.RunUntil([] { return !GamePlayController::Instance().isGaming; }, kLongestRun, "the end of the run");
  }
  LocalPrefs::Save();
  if (killPoint.killAt == 0) Kill("at the beginning of the flow");
  killPoint.counted = 0;
  killPoint.isCounting = true;
  Files::SetBeforeRename(BeforeRename);
}

// Flushed at once, as a kill may follow.
void SavesCounted(Playtest&, Arguments&) {
  std::printf("saves counted: %d\n", killPoint.counted);
  std::fflush(stdout);
}

const RegisterCommands registered = {{"flow-begins", FlowBegins}, {"saves-counted", SavesCounted}};

}  // namespace

void SetKillBeforeSave(int write) { killPoint.killAt = write; }
}  // namespace lf
