// The kill points of a sweep: see Kills.cpp.
#pragma once

namespace lf {

// From the command line: the write of the save, counted from `flow-begins`, before which the game is killed.
void SetKillBeforeSave(int write);

}  // namespace lf
