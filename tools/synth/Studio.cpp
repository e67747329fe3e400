/*
 * Turns a sound into finished stereo samples. Each track is played, brought to a common loudness
 * and panned into the dry mix, with a share sent to echo and reverb. A Room for each side then
 * adds those effects. Last, a loop has its tail folded onto its start, the level is set, and a
 * sound that does not loop is trimmed.
 */
#include "Studio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "Voice.h"

namespace lf::synth {
namespace {

constexpr double kMomentSeconds = 0.15;  // the stretch over which the ear judges a short sound
constexpr double kPhraseSeconds = 3.;
constexpr double kRingSeconds = 4.;  // echo and reverb have died away by then
constexpr float kCeiling = 0.85f;
constexpr float kSilence = 0.0008f;
constexpr double kFadeSeconds = 0.02;
constexpr float kEchoSteps = 1.5f;
constexpr float kEchoFeedback = 0.35f;
constexpr float kReverbFeedback = 0.8f;
constexpr float kReverbGain = 0.2f;
constexpr float kBrightness = 0.55f;  // the share of the treble that survives each repeat
// Lengths in samples without common factors, so that the reflections do not pile up on one pitch.
constexpr std::array<size_t, 6> kReflections = {1307, 1499, 1663, 1847, 2011, 2237};
constexpr std::array<size_t, 3> kDiffusions = {631, 421, 233};
constexpr size_t kRightSideOffset = 38;

class DelayLine {
 public:
  // At least one sample, as the line reads memory[at] before it writes. That entry is the oldest,
  // put in as many calls ago as the line is long.
  explicit DelayLine(size_t length) : memory(std::max<size_t>(length, 1)) {}

  // Repeats the input, softer and duller each time.
  float Repeat(float input, float feedback) {
    const float delayed = memory[at];
    dulled += kBrightness * (delayed - dulled);
    Push(input + feedback * dulled);
    return dulled;
  }

  // Smears the input in time without colouring it.
  float Diffuse(float input) {
    const float delayed = memory[at];
    // An all-pass filter: a single 1 comes out as -0.5 at once, then 0.75, 0.375 and so on, one
    // line length apart. The squares add up to 1, so no energy is gained or lost.
    const float fed = input + 0.5f * delayed;
    Push(fed);
    return delayed - 0.5f * fed;
  }

 private:
  void Push(float value) {
    memory[at] = value + kInaudible;
    if (++at == memory.size()) at = 0;
  }

  Samples memory;
  size_t at = 0;
  float dulled = 0.f;
};

class Room {
 public:
  Room(size_t echoLength, size_t offset) : echo(echoLength) {
    for (const size_t length : kReflections) reflections.emplace_back(length + offset);
    for (const size_t length : kDiffusions) diffusions.emplace_back(length + offset);
  }

  // Gives the effects alone, for one sample, so it must be called for each sample in order. The
  // reflections run side by side and are summed, the diffusions one after another.
  float Next(float toEcho, float toReverb) {
    float reverb = 0.f;
    for (DelayLine& line : reflections) reverb += line.Repeat(toReverb, kReverbFeedback);
    for (DelayLine& line : diffusions) reverb = line.Diffuse(reverb);
    return echo.Repeat(toEcho, kEchoFeedback) + kReverbGain * reverb;
  }

 private:
  DelayLine echo;
  std::vector<DelayLine> reflections;
  std::vector<DelayLine> diffusions;
};

struct Mix {
  Stereo dry;
  Samples toEcho;
  Samples toReverb;
};

void Add(const Samples& source, float gain, size_t start, Samples& target) {
  target.resize(std::max(target.size(), start + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += gain * source[i];
}

Samples PlayTrack(const Track& track, double stepSeconds) {
  std::map<std::pair<int, float>, Samples> played;  // music repeats few distinct notes many times
  Samples samples;
  for (const Note& note : track.notes) {
    // Strength is not part of the key, because it is applied only when the take is mixed in.
    Samples& take = played[{note.pitch, note.length}];
    if (take.empty()) take = PlayNote(track.instrument, note.pitch, static_cast<float>(note.length * stepSeconds));
    Add(take, note.strength, SampleCount(note.start * stepSeconds), samples);
  }
  return samples;
}

void AddTrack(const Track& track, double stepSeconds, Mix& mix) {
  const Samples samples = PlayTrack(track, stepSeconds);
  const float loudness = Loudness(samples, kMomentSeconds);
  // Guards the division below. Written with a negation so that it also catches a loudness that is
  // not a number.
  if (!(loudness > kSilence)) throw std::runtime_error("a track is silent");
  const float gain = FromDecibels(track.level) / loudness;
  // The squares of the two gains add up to 2 at any pan, which keeps the power even: 1 and 1 in
  // the middle, 0 and 1.41 at the far right.
  Add(samples, gain * std::sqrt(1.f - std::clamp(track.pan, -1.f, 1.f)), 0, mix.dry[0]);
  Add(samples, gain * std::sqrt(1.f + std::clamp(track.pan, -1.f, 1.f)), 0, mix.dry[1]);
  if (track.echo > 0.f) Add(samples, gain * track.echo, 0, mix.toEcho);
  if (track.reverb > 0.f) Add(samples, gain * track.reverb, 0, mix.toReverb);
}

Stereo MixDown(const Sound& sound) {
  Mix mix;
  for (const Track& track : sound.tracks) AddTrack(track, sound.stepSeconds, mix);
  // The sends are padded with silence to this length, so the room can ring on after the last note.
  const size_t length = mix.dry[0].size() + SampleCount(kRingSeconds);
  mix.toEcho.resize(length);
  mix.toReverb.resize(length);
  for (size_t side = 0; side < mix.dry.size(); ++side) {
    // Only the reverb gets the offset, so the sides differ there while the echo falls together on
    // both. At 0.25 seconds a step the echo comes after 0.375 seconds.
    Room room(SampleCount(kEchoSteps * sound.stepSeconds), side * kRightSideOffset);
    mix.dry[side].resize(length);
    for (size_t i = 0; i < length; ++i) mix.dry[side][i] += room.Next(mix.toEcho[i], mix.toReverb[i]);
  }
  // Without the move, returning a member of `mix` would copy the samples.
  return std::move(mix.dry);
}

void WrapAround(Stereo& samples, size_t length) {
  for (Samples& side : samples) {
    // The remainder lets a tail longer than the loop go round several times: with a length of 5,
    // samples 5 and 10 both land on 0.
    for (size_t i = length; i < side.size(); ++i) side[i % length] += side[i];
    side.resize(length);
  }
}

void TrimSilence(Stereo& samples) {
  size_t end = samples[0].size();
  while (end > 0 && std::abs(samples[0][end - 1]) + std::abs(samples[1][end - 1]) < kSilence) --end;
  const size_t fade = SampleCount(kFadeSeconds);
  for (Samples& side : samples) {
    // The fade lies after `end`, over what was too quiet to keep or, where nothing is left, over
    // added zeros. Its last sample is 0.
    side.resize(end + fade);
    for (size_t i = 0; i < fade; ++i) side[end + i] *= 1.f - static_cast<float>(i + 1) / static_cast<float>(fade);
  }
}

}  // namespace

Recording Record(const Sound& sound) {
  Stereo samples = MixDown(sound);
  // Done before measuring, since the folded tail raises both loudness and peak.
  if (sound.loopSteps) WrapAround(samples, SampleCount(static_cast<double>(*sound.loopSteps) * sound.stepSeconds));
  const float loudness = Loudness(samples, sound.loopSteps ? kPhraseSeconds : kMomentSeconds);
  // The ceiling wins over the wanted loudness. With loudness 0.05, peak 0.5 and a target of -20
  // dB, the gain would be 2 but stays at 1.7, and -21.4 dB is reported.
  const float gain = std::min(FromDecibels(sound.loudness) / loudness, kCeiling / Peak(samples));
  for (Samples& side : samples) {
    for (float& sample : side) sample *= gain;
  }
  // Trimmed after the gain, so that the silence limit applies to the final level.
  if (!sound.loopSteps) TrimSilence(samples);
  return {std::move(samples), ToDecibels(loudness * gain)};
}

}  // namespace lf::synth
