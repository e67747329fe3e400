// Turns written notes and chord symbols into timed pitches.
#pragma once

#include <string>
#include <vector>

namespace lf::synth {

struct Note {
  float start = 0.f;  // in steps
  float length = 1.f;
  int pitch = 0;  // semitones; 69 is A4, 440 Hz
  float strength = 1.f;
};

struct Chord {
  int root = 0;  // pitch; the other tones are semitones above it
  int third = 4;
  int fifth = 7;
  int seventh = 12;
};

// Where a line of notes is played.
struct Placement {
  float start = 0.f;  // in steps
  float end = 0.f;    // the line repeats up to here; 0 plays it once
  float speed = 1.f;
  int transpose = 0;
  float barSteps = 8.f;
  std::vector<Chord> chords;  // one a bar, repeating
};

// Both throw on a symbol that they do not know; ParseNotes also on a bar line in the wrong place.
std::vector<Chord> ParseChords(const std::string& text);
std::vector<Note> ParseNotes(const std::string& text, const Placement& placement);

}  // namespace lf::synth
