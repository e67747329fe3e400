/*
 * Splits text into words at spaces and walks them with a running step, which gives each note its
 * start. A word names fixed pitches, tones of the current bar's chord, or the marks x and o, and
 * may carry a length. Steps count from the start of the sound and not of the line, so that bar
 * lines and chords agree between lines. Chords have to be parsed first, because the notes look
 * them up in their placement.
 */
#include "Notation.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace lf::synth {
namespace {

constexpr int kOctave = 12;
constexpr int kMiddleC = 60;
constexpr int kLowestRoot = 53;  // chords keep their root within the octave from F3, so that they stay close together
constexpr float kSoftBeat = 0.5f;
constexpr float kTolerance = 1e-3f;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

// Takes a letter and its accidental off the front of `rest` and gives the semitones above C.
int TakePitchClass(std::string_view& rest) {
  // The place in the string is the number of semitones: C is 0, E 4, F 5 and B 11, with spaces
  // where the sharps lie. `rest` must not be empty. With its accidental the result runs from -1
  // (Cb) to 12 (B#).
  const size_t letter = std::string_view("C D EF G A B").find(rest.front());
  if (letter == std::string_view::npos) throw std::runtime_error("\"" + std::string(rest) + "\" is not a note");
  rest.remove_prefix(1);
  const int accidental = rest.starts_with('#') ? 1 : rest.starts_with('b') ? -1 : 0;
  if (accidental != 0) rest.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

int NamedPitch(const std::string& name) {
  std::string_view rest = name;
  const int pitchClass = TakePitchClass(rest);
  if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8') throw std::runtime_error("\"" + name + "\" needs an octave");
  // A4 gives (4 + 1) * 12 + 9 = 69, and Cb4 gives 59, the same pitch as B3.
  return (rest[0] - '0' + 1) * kOctave + pitchClass;
}

int ChordTone(const std::string& degree, const Chord& chord) {
  const std::map<std::string, int> tones = {{"1", 0},
                                            {"3", chord.third},
                                            {"5", chord.fifth},
                                            {"7", chord.seventh},
                                            {"8", kOctave},
                                            {"10", kOctave + chord.third},
                                            {"12", kOctave + chord.fifth}};
  if (!tones.contains(degree)) throw std::runtime_error("\"" + degree + "\" is not a chord tone");
  return chord.root + tones.at(degree);
}

int Pitch(const std::string& name, float step, const Placement& placement) {
  if (name == "x" || name == "o") return kMiddleC;
  if (name[0] < '0' || name[0] > '9') return NamedPitch(name);
  if (placement.chords.empty()) throw std::runtime_error("chord tones need \"chords\"");
  // The tolerance lifts a step that rounding left just short of a bar line into the bar it belongs
  // to. With 8 steps a bar, step 16 is bar 2 counted from 0: the third of three chords, or the
  // first of two again.
  const auto bar = static_cast<size_t>(step / placement.barSteps + kTolerance);
  return ChordTone(name, placement.chords[bar % placement.chords.size()]);
}

float WrittenLength(const std::string& word) {
  const size_t colon = word.find(':');
  if (colon == std::string::npos) return 1.f;
  std::istringstream stream(word.substr(colon + 1));
  float length = 0.f;
  // The test for the end of the text refuses trailing characters, as in "C4:2x".
  if (!(stream >> length) || !stream.eof() || length <= 0.f) throw std::runtime_error("bad length in \"" + word + "\"");
  return length;
}

void CheckBarLine(float step, const Placement& placement) {
  const float bars = step / placement.barSteps;
  if (std::abs(bars - std::round(bars)) > kTolerance) {
    throw std::runtime_error("a bar line falls inside bar " + std::to_string(static_cast<int>(bars) + 1));
  }
}

// Plays the words once from `step` and gives the step after them.
float AppendLine(const std::vector<std::string>& words, float step, const Placement& placement,
                 std::vector<Note>& notes) {
  for (const std::string& word : words) {
    if (word == "|") {
      // A bar line takes no time. It is checked ahead of the test for the end, so the one that
      // closes the last bar counts too.
      CheckBarLine(step, placement);
      continue;
    }
    if (placement.end > 0.f && step > placement.end - kTolerance) break;
    const float length = WrittenLength(word) / placement.speed;
    for (const std::string& name : Split(word.substr(0, word.find(':')), '+')) {
      if (name == ".") continue;
      notes.push_back(
          {step, length, Pitch(name, step, placement) + placement.transpose, name == "o" ? kSoftBeat : 1.f});
    }
    step += length;
  }
  return step;
}

}  // namespace

std::vector<Chord> ParseChords(const std::string& text) {
  const std::map<std::string_view, Chord> kinds = {{"", {0, 4, 7, 12}},     {"m", {0, 3, 7, 12}},
                                                   {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
                                                   {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7, 12}}};
  std::vector<Chord> chords;
  for (const std::string& word : Split(text, ' ')) {
    std::string_view kind = word;
    const int pitchClass = TakePitchClass(kind);
    if (!kinds.contains(kind)) throw std::runtime_error("\"" + word + "\" is not a chord");
    Chord& chord = chords.emplace_back(kinds.at(kind));
    // Adding middle C keeps the remainder positive even for Cb. G gives 53 + 14 % 12 = 55, F gives
    // 53 and E, the highest, 64.
    chord.root = kLowestRoot + (kMiddleC + pitchClass - kLowestRoot) % kOctave;
  }
  return chords;
}

std::vector<Note> ParseNotes(const std::string& text, const Placement& placement) {
  const std::vector<std::string> words = Split(text, ' ');
  std::vector<Note> notes;
  float step = placement.start;
  do {
    step = AppendLine(words, step, placement, notes);
    // This also keeps the loop finite: a text without words would never move `step`. Once there is
    // a note, each pass advances, as lengths are above 0.
    if (notes.empty()) throw std::runtime_error("\"" + text + "\" plays no note");
  } while (step < placement.end - kTolerance);
  return notes;
}

}  // namespace lf::synth
