#include "engine/audio/Shaping.h"

#include <cmath>
#include <numbers>

namespace lf {
namespace {

constexpr float kGlidePerSample = 1.f / (0.008f * kMixSampleRate);
constexpr float kKnee = 0.7f;
// Keeps a value that settles on zero away from denormal numbers, which are very slow.
constexpr float kInaudible = 1e-9f;

// How far a one-pole filter follows its input in one sample.
float Openness(float cutoff) {
  return cutoff >= Tone::kOpen ? 1.f : 1.f - std::exp(-2.f * std::numbers::pi_v<float> * cutoff / kMixSampleRate);
}

}  // namespace

void ToneShaper::Reset(Tone tone) {
  GlideTo(tone);
  gain = targetGain;
  openness = targetOpenness;
  poles = {};
}

void ToneShaper::GlideTo(Tone tone) {
  targetGain = tone.gain;
  targetOpenness = Openness(tone.cutoff);
}

void ToneShaper::Process(std::span<float> samples) {
  const float toGain = targetGain + kInaudible;
  const float toOpenness = targetOpenness;
  for (size_t frame = 0; frame + 1 < samples.size(); frame += 2) {
    gain += kGlidePerSample * (toGain - gain);
    openness += kGlidePerSample * (toOpenness - openness);
    for (size_t side = 0; side < poles.size(); ++side) {
      float value = samples[frame + side] + kInaudible;
      for (float& pole : poles[side]) value = pole += openness * (value - pole);
      samples[frame + side] = gain * value;
    }
  }
}

void SoftenPeaks(std::span<float> samples) {
  for (float& sample : samples) {
    const float excess = std::abs(sample) - kKnee;
    if (excess > 0.f) sample = std::copysign(kKnee + (1.f - kKnee) * std::tanh(excess / (1.f - kKnee)), sample);
  }
}

}  // namespace lf
