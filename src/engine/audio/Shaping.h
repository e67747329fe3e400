// What is done to samples on the sound thread. They are interleaved stereo floats.
#pragma once

#include <array>
#include <atomic>
#include <span>

#include "engine/audio/Tone.h"

namespace lf {

inline constexpr int kMixSampleRate = 44100;

// Gives one playing sound its tone. It glides to each new one, since a jump would be heard as a click.
class ToneShaper {
 public:
  // Only while Process cannot run.
  void Reset(Tone tone);
  // From any thread.
  void GlideTo(Tone tone);
  void Process(std::span<float> samples);

 private:
  std::atomic<float> targetGain = 1.f;
  std::atomic<float> targetOpenness = 1.f;
  float gain = 1.f;
  float openness = 1.f;
  std::array<std::array<float, 2>, 2> poles = {};  // by side
};

// Leaves a normal mix alone and bends the peaks of a crowded one so that they stay within full scale.
void SoftenPeaks(std::span<float> samples);

}  // namespace lf
