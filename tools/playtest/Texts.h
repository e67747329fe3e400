// The typesetting of the texts on the screen, read as a proofreader would (the command `texts`). With --proofread, each
// `shot` of a script reads the screen in place of taking a picture, and the script fails at its end on what was found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf {

class Playtest;

void SetProofreading(bool proofreads);
bool IsProofreading();
// Adds what is wrong on the screen, each with `place`, to what TakeProofreadingFaults returns.
void ProofreadScreen(Playtest& game, std::string_view place);
std::vector<std::string> TakeProofreadingFaults();

}  // namespace lf
