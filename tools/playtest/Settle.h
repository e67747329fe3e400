// How a player gets past dialogs: it takes the gifts and declines the rest.
#pragma once

namespace lf {

class Playtest;

// One tap towards the end of whatever dialog or reward is up. False when there is nothing to tap.
bool DismissDialog(Playtest& game);
// No overlay is up, and home has no more to raise.
bool AreDialogsOver();

}  // namespace lf
