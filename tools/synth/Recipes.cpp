/*
 * Reads JSON recipes into sounds whose notes are already timed and whose instruments are spelled
 * out as layers. All files are loaded before any sound is built, so a sound can use an instrument
 * or a band from another file. Settings flow downwards: a sound fills a Score, and each track
 * starts from a copy of its placement. Every object is read through Members, whose RejectOthers
 * has to come after the last read. Errors travel up as exceptions and gain the file and the sound
 * on the way.
 */
#include "Recipes.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace lf::synth {
namespace {

using Json = nlohmann::json;

constexpr float kEffectStepSeconds = 0.06f;
constexpr float kEffectLoudness = -20.f;
constexpr float kMusicLoudness = -24.f;
constexpr float kStepsPerBeat = 2.f;

// An object of a recipe. It remembers what was asked for, so that a misspelt member is an error and not a silent
// default.
class Members {
 public:
  // Keeps a reference, so the JSON object must outlive this reader.
  explicit Members(const Json& object) : object(object) {
    if (!object.is_object()) throw std::runtime_error("expected an object, not " + object.dump());
  }

  const Json* Find(const std::string& name) {
    // The name is noted even when the member is absent, since it is the asking that makes a name
    // valid.
    known.insert(name);
    return object.contains(name) ? &object.at(name) : nullptr;
  }

  template <class T>
  T Get(const std::string& name, T fallback) {
    const Json* value = Find(name);
    return value ? value->get<T>() : fallback;
  }

  void Read(const std::string& name, float& value) { value = Get(name, value); }

  bool ReadPair(const std::string& name, float& first, float& second) {
    const Json* pair = Find(name);
    if (!pair) return false;
    // at() throws when the list has fewer than two entries, so half a pair is an error.
    first = pair->at(0).get<float>();
    second = pair->at(1).get<float>();
    return true;
  }

  void RejectOthers() const {
    for (const auto& member : object.items()) {
      if (!known.contains(member.key())) throw std::runtime_error("unknown member \"" + member.key() + "\"");
    }
  }

 private:
  const Json& object;
  std::set<std::string> known;
};

// What all recipe files share, by name.
struct Library {
  Json instruments = Json::object();
  Json bands = Json::object();
};

// What the tracks of one sound share.
struct Score {
  Placement placement;
  std::string melody;
  float reverb = 0.f;
};

// Gives a reference into `table`, which must stay in place while the result is used.
const Json& Named(const Json& table, const std::string& name, const std::string& kind) {
  if (!table.contains(name)) throw std::runtime_error("unknown " + kind + " \"" + name + "\"");
  return table.at(name);
}

float Positive(float value, const std::string& name) {
  if (value <= 0.f) throw std::runtime_error("\"" + name + "\" must be above 0");
  return value;
}

Wave ReadWave(const std::string& name) {
  const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},
                                             {"triangle", Wave::Triangle},
                                             {"square", Wave::Square},
                                             {"saw", Wave::Saw},
                                             {"noise", Wave::Noise}};
  if (!waves.contains(name)) throw std::runtime_error("unknown wave \"" + name + "\"");
  return waves.at(name);
}

Layer ReadLayer(const Json& json) {
  Members members(json);
  Layer layer;
  layer.wave = ReadWave(members.Get<std::string>("wave", "sine"));
  members.Read("ratio", layer.ratio);
  members.Read("gain", layer.gain);
  layer.attack = Positive(members.Get("attack", layer.attack), "attack");
  layer.decay = Positive(members.Get("decay", layer.decay), "decay");
  members.Read("sustain", layer.sustain);
  layer.release = Positive(members.Get("release", layer.release), "release");
  members.ReadPair("bend", layer.bend, layer.bendTime);
  members.Read("glide", layer.glide);
  members.ReadPair("vibrato", layer.vibrato.hertz, layer.vibrato.depth);
  members.ReadPair("tremolo", layer.tremolo.hertz, layer.tremolo.depth);
  members.ReadPair("fm", layer.fmRatio, layer.fmDepth);
  // The three filters share one pair of cutoffs. If a layer names several, the last one tested
  // here sets both the kind and the range.
  if (members.ReadPair("lowpass", layer.cutoffFrom, layer.cutoffTo)) layer.filter = FilterKind::LowPass;
  if (members.ReadPair("bandpass", layer.cutoffFrom, layer.cutoffTo)) layer.filter = FilterKind::BandPass;
  if (members.ReadPair("highpass", layer.cutoffFrom, layer.cutoffTo)) layer.filter = FilterKind::HighPass;
  layer.resonance = Positive(members.Get("resonance", layer.resonance), "resonance");
  members.RejectOthers();
  return layer;
}

Instrument ReadInstrument(const Json& json, const Library& library) {
  // An instrument is a name from the library, a single layer or a list of layers. The library
  // entry itself may take either of the last two forms, but an entry of a list must be a layer,
  // not a name.
  const Json& layers = json.is_string() ? Named(library.instruments, json.get<std::string>(), "instrument") : json;
  if (!layers.is_array()) return {ReadLayer(layers)};
  Instrument instrument;
  for (const Json& layer : layers) instrument.push_back(ReadLayer(layer));
  return instrument;
}

// A long text may be written as a list of lines.
std::string ReadText(const Json* json) {
  if (!json) return {};
  if (!json->is_array()) return json->get<std::string>();
  std::string text;
  // The space keeps the last word of a line apart from the first word of the next.
  for (const Json& line : *json) text += line.get<std::string>() + " ";
  return text;
}

// Takes the sound's placement by value, so one track's bars, speed and octave do not reach the
// next track.
Placement ReadPlacement(Members& members, Placement placement) {
  float firstBar = 0.f;
  float lastBar = 0.f;
  if (members.ReadPair("bars", firstBar, lastBar)) {
    // Bars count from 1 and the last one is included: with 8 steps a bar, [3, 4] runs from step 16
    // to step 32. Without "bars" a track keeps the sound's own range, which is the whole loop or a
    // single pass.
    placement.start = (firstBar - 1.f) * placement.barSteps;
    placement.end = lastBar * placement.barSteps;
  }
  if (placement.start < 0.f) throw std::runtime_error("bars are counted from 1");
  placement.speed = Positive(members.Get("speed", 1.f), "speed");
  placement.transpose = 12 * members.Get("octave", 0);
  return placement;
}

Track ReadTrack(const Json& json, const Score& score, const Library& library) {
  Members members(json);
  const Json* instrument = members.Find("play");
  if (!instrument) throw std::runtime_error("a track needs \"play\"");
  const std::string notes = ReadText(members.Find("notes"));
  Track track;
  track.instrument = ReadInstrument(*instrument, library);
  // ReadPlacement asks for its members here, ahead of RejectOthers below, which would otherwise
  // refuse "bars", "speed" and "octave". A track without notes passes an empty text, and
  // ParseNotes throws on that.
  track.notes = ParseNotes(notes == "melody" ? score.melody : notes, ReadPlacement(members, score.placement));
  members.Read("level", track.level);
  members.Read("pan", track.pan);
  members.Read("echo", track.echo);
  track.reverb = members.Get("reverb", score.reverb);
  members.RejectOthers();
  return track;
}

Json ReadTrackList(Members& members, const Library& library) {
  Json tracks = members.Get("tracks", Json::array());
  for (const std::string& name : members.Get("bands", std::vector<std::string>())) {
    // A band is a list of tracks. They are appended to a copy of the sound's own tracks, so the
    // library stays as it was for the next sound.
    for (const Json& track : Named(library.bands, name, "band")) tracks.push_back(track);
  }
  if (tracks.empty()) throw std::runtime_error("a sound needs \"tracks\" or \"bands\"");
  return tracks;
}

Sound ReadSound(const std::string& path, const Json& json, const Library& library) {
  Members members(json);
  Score score;
  // Read before everything counted in bars: the loop's end below and the "bars" of each track are
  // multiplied by it.
  score.placement.barSteps = Positive(members.Get("barSteps", score.placement.barSteps), "barSteps");
  score.placement.chords = ParseChords(ReadText(members.Find("chords")));
  score.placement.end = members.Get("loopBars", 0.f) * score.placement.barSteps;
  score.melody = ReadText(members.Find("melody"));
  members.Read("reverb", score.reverb);

  Sound sound;
  sound.path = path;
  const float tempo = members.Get("tempo", 0.f);
  // A tempo of 120 gives 60 / 120 / 2 = 0.25 seconds a step. "step" is asked for only without a
  // tempo, so a recipe that gives both is refused for an unknown member.
  sound.stepSeconds =
      tempo > 0.f ? 60.f / tempo / kStepsPerBeat : Positive(members.Get("step", kEffectStepSeconds), "step");
  // Set before the loudness, whose default depends on whether the sound loops.
  if (score.placement.end > 0.f) sound.loopSteps = score.placement.end;
  sound.loudness = members.Get("loudness", sound.loopSteps ? kMusicLoudness : kEffectLoudness);
  for (const Json& track : ReadTrackList(members, library)) sound.tracks.push_back(ReadTrack(track, score, library));
  members.RejectOthers();
  return sound;
}

template <class Action>
void At(const std::string& place, Action action) {
  try {
    action();
  } catch (const std::exception& error) {
    throw std::runtime_error(place + ": " + error.what());
  }
}

}  // namespace

std::vector<Sound> ReadRecipes(const std::string& folder) {
  Library library;
  // Sorted by path, so the order of the sounds does not depend on the order in which the folder
  // lists its files.
  std::map<std::string, Json> soundsByFile;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    At(file.path(), [&] {
      const Json json = Json::parse(std::ifstream(file.path()), nullptr, true, /*ignore_comments=*/true);
      Members members(json);
      // A name that is already in the library is replaced by the one read later.
      library.instruments.update(members.Get("instruments", Json::object()));
      library.bands.update(members.Get("bands", Json::object()));
      soundsByFile[file.path()] = members.Get("sounds", Json::object());
      members.RejectOthers();
    });
  }
  std::vector<Sound> sounds;
  for (const auto& file : soundsByFile) {
    for (const auto& entry : file.second.items()) {
      At(file.first + ": " + entry.key(), [&] { sounds.push_back(ReadSound(entry.key(), entry.value(), library)); });
    }
  }
  return sounds;
}

}  // namespace lf::synth
