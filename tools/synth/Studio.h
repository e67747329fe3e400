// Records a sound: plays its tracks, balances them, adds echo and reverb, and brings the mix to its loudness.
#pragma once

#include "Recipes.h"
#include "Signal.h"

namespace lf::synth {

struct Recording {
  Stereo samples;
  float loudness = 0.f;  // decibels; below the recipe's if that would have clipped
};

// What rings on past the end of a loop is heard at its start, so a loop has no seam. Throws if a track is silent.
Recording Record(const Sound& sound);

}  // namespace lf::synth
