// Plays one note on an instrument.
#pragma once

#include "Recipes.h"
#include "Signal.h"

namespace lf::synth {

// The result is longer than `seconds` by the instrument's release, and starts and ends on silence.
Samples PlayNote(const Instrument& instrument, int pitch, float seconds);

}  // namespace lf::synth
