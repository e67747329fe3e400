/*
 * Renders a note by adding each layer of the instrument into one shared buffer. Within a layer, an
 * oscillator feeds a filter and the result is scaled by a volume envelope. Pitch, modulation depth
 * and cutoff are worked out once per control block and held through it, while volume ramps sample
 * by sample. Oscillator and filter start afresh for each layer of each note, so notes share no
 * state.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace lf::synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.f / kSampleRate;
constexpr size_t kControlBlock = 16;  // samples between updates of pitch, envelope and cutoff
constexpr float kHighestHertz = 0.45f * kSampleRate;
constexpr float kLongestDecay = 20.f;  // time constants; anything later is silence

float Sine(float turns) { return std::sin(2.f * kPi * turns); }
float Fraction(float value) { return value - std::floor(value); }

// Rounds off a waveform's jump at phase 0, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
  // Saw subtracts this, so its fall from 1 to -1 meets at 0: the correction nears +1 just before
  // the wrap and is -1 at phase 0, fading to nothing one step away on either side.
  if (phase < step) return -(1.f - phase / step) * (1.f - phase / step);
  if (phase > 1.f - step) return (1.f + (phase - 1.f) / step) * (1.f + (phase - 1.f) / step);
  return 0.f;
}

float Saw(float phase, float step) { return 2.f * phase - 1.f - EdgeCorrection(phase, step); }

class Oscillator {
 public:
  explicit Oscillator(const Layer& layer) : layer(layer) {}

  float Next(float step, float fmDepth) {
    phase = Fraction(phase + step);
    if (fmDepth == 0.f) return Shape(phase, step);
    fmPhase = Fraction(fmPhase + step * layer.fmRatio);
    // Depth is in radians, hence the division to get turns; the sum can leave 0..1, so it is
    // wrapped again before shaping.
    return Shape(Fraction(phase + fmDepth * Sine(fmPhase) / (2.f * kPi)), step);
  }

 private:
  float Shape(float at, float step) {
    switch (layer.wave) {
      case Wave::Sine: return Sine(at);
      case Wave::Triangle: return 4.f * std::abs(at - 0.5f) - 1.f;
      // Two saws half a turn apart cancel to a flat level: at 0.25 this is -0.5 - 0.5 = -1, at
      // 0.75 it is +1.
      case Wave::Square: return Saw(at, step) - Saw(Fraction(at + 0.5f), step);
      case Wave::Saw: return Saw(at, step);
      case Wave::Noise: return 2.f * static_cast<float>(noise()) / static_cast<float>(std::mt19937::max()) - 1.f;
    }
    return 0.f;
  }

  const Layer& layer;
  float phase = 0.f;
  float fmPhase = 0.f;
  std::mt19937 noise;  // never seeded, so that every build gives the same files
};

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  explicit Filter(const Layer& layer) : layer(layer) {}

  // Must run before the first Next, since slope and scale start at zero. The sweep is even in
  // pitch, not in hertz: from 200 to 800, halfway gives 400.
  void MoveTo(float progress) {
    if (layer.filter == FilterKind::None) return;
    const float cutoff = layer.cutoffFrom * std::pow(layer.cutoffTo / layer.cutoffFrom, progress);
    // The tangent shoots up towards half the sample rate, so the cutoff is capped below it.
    slope = std::tan(kPi * std::min(cutoff, kHighestHertz) * kSampleSeconds);
    scale = 1.f / (1.f + slope * (slope + 1.f / layer.resonance));
  }

  float Next(float input) {
    if (layer.filter == FilterKind::None) return input;
    const float band = scale * (bandState + slope * (input - lowState));
    const float low = lowState + slope * band;
    bandState = 2.f * band - bandState;
    lowState = 2.f * low - lowState;
    if (layer.filter == FilterKind::LowPass) return low;
    return layer.filter == FilterKind::BandPass ? band : input - low - band / layer.resonance;
  }

 private:
  const Layer& layer;
  float slope = 0.f;
  float scale = 0.f;
  float bandState = 0.f;
  float lowState = 0.f;
};

float Decayed(float time, float timeConstant) { return std::exp(-std::min(time / timeConstant, kLongestDecay)); }

float Volume(const Layer& layer, float time, float seconds) {
  const float rise = std::min(time / layer.attack, 1.f);
  const float fall = Decayed(std::max(time - layer.attack, 0.f), layer.decay);
  // Stays at 1 until the note's length has passed, then falls to 0; squared below, it is 0.25
  // halfway through the release.
  const float release = std::clamp(1.f - (time - seconds) / layer.release, 0.f, 1.f);
  const float tremolo = 1.f - layer.tremolo.depth * 0.5f * (1.f - Sine(layer.tremolo.hertz * time));
  return layer.gain * rise * std::lerp(layer.sustain, 1.f, fall) * release * release * tremolo;
}

float Hertz(const Layer& layer, int pitch, float time, float progress) {
  // Pitch 69 is 440 Hz and 81 is 880 at ratio 1. Bend fades out from its full value, while glide
  // grows until the note's end and then holds.
  const float semitones = static_cast<float>(pitch - 69) + layer.bend * Decayed(time, layer.bendTime) +
                          layer.glide * progress + layer.vibrato.depth * Sine(layer.vibrato.hertz * time);
  return std::min(440.f * layer.ratio * std::exp2(semitones / 12.f), kHighestHertz);
}

void AddLayer(const Layer& layer, int pitch, float seconds, Samples& samples) {
  const size_t count = SampleCount(seconds + layer.release);
  // The last block may run past count, hence the spare block. Taking the larger size keeps the
  // tail of a longer layer added earlier.
  samples.resize(std::max(samples.size(), count + kControlBlock));
  Oscillator oscillator(layer);
  Filter filter(layer);
  float volume = 0.f;
  for (size_t block = 0; block < count; block += kControlBlock) {
    // Measured at the block's end, because that is where the volume ramp arrives.
    const float time = static_cast<float>(block + kControlBlock) * kSampleSeconds;
    const float progress = std::min(time / seconds, 1.f);
    const float step = Hertz(layer, pitch, time, progress) * kSampleSeconds;
    const float fmDepth = layer.fmDepth * Decayed(time, layer.decay);
    const float volumeStep = (Volume(layer, time, seconds) - volume) / kControlBlock;
    filter.MoveTo(progress);
    for (size_t i = block; i < block + kControlBlock; ++i) {
      volume += volumeStep;
      samples[i] += volume * filter.Next(oscillator.Next(step, fmDepth));
    }
  }
}

}  // namespace

Samples PlayNote(const Instrument& instrument, int pitch, float seconds) {
  Samples samples;
  for (const Layer& layer : instrument) AddLayer(layer, pitch, seconds, samples);
  return samples;
}

}  // namespace lf::synth
