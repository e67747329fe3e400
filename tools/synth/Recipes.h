// What a recipe says: instruments made of layers, and sounds made of tracks. docs/audio.md explains the notation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Notation.h"

namespace lf::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, BandPass, HighPass };

// A periodic wobble of pitch (depth in semitones) or of volume (depth 0 to 1).
struct Wobble {
  float hertz = 0.f;
  float depth = 0.f;
};

// One oscillator with its envelope and filter. Times are in seconds.
struct Layer {
  Wave wave = Wave::Sine;
  float ratio = 1.f;  // to the note's frequency
  float gain = 1.f;
  float attack = 0.003f;
  float decay = 0.3f;  // the volume's way to `sustain` shrinks to 37% in this time
  float sustain = 0.f;
  float release = 0.05f;
  float bend = 0.f;  // semitones off pitch at the start, settling within `bendTime`
  float bendTime = 0.03f;
  float glide = 0.f;  // semitones travelled over the note's length
  Wobble vibrato;
  Wobble tremolo;
  float fmRatio = 0.f;
  float fmDepth = 0.f;  // fades with `decay`, as the ring of a struck thing does
  FilterKind filter = FilterKind::None;
  float cutoffFrom = 0.f;  // hertz
  float cutoffTo = 0.f;
  float resonance = 0.7f;
};

using Instrument = std::vector<Layer>;

struct Track {
  Instrument instrument;
  std::vector<Note> notes;
  float level = 0.f;  // decibels, against the other tracks of the sound
  float pan = 0.f;    // -1 is left, 1 right
  float echo = 0.f;   // the share sent to the echo
  float reverb = 0.f;
};

struct Sound {
  std::string path;
  float stepSeconds = 0.f;
  std::optional<float> loopSteps;
  float loudness = 0.f;  // decibels below full scale
  std::vector<Track> tracks;
};

// Reads every recipe file of the folder. Throws an error that names the file and the sound at fault.
std::vector<Sound> ReadRecipes(const std::string& folder);

}  // namespace lf::synth
