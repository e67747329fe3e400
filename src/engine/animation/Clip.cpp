/*
 * Turns a content node into a Clip: a key with a dot in it becomes a track, and the rest must be
 * known settings. The length and the ease are read before the loop, because tracks and calls are
 * checked against the one and tracks inherit the other, wherever they are written. Keys and calls
 * end up in order of time, and bad input fails at the node that holds it.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <charconv>

#include "engine/animation/KeySearch.h"
#include "engine/assets/ContentFiles.h"
#include "engine/reflect/ValueType.h"

namespace lf {
namespace {

constexpr Ease kDefaultEase = Ease::InOutSine;

// Takes the ease off the end of "0.25 OutBack" or "Wheel.angle Linear". An object's name may hold spaces too.
Ease SplitEase(std::string_view& text, Ease unsaid, const ContentNode& where) {
  // The search for a space starts at the last dot, so the one in "Big Wheel.angle" stays in the
  // name. In "Wheel.angle Linear" the dot is at 5 and the space at 11; `text` is cut to
  // "Wheel.angle" for the caller.
  const size_t lastDot = text.rfind('.');
  const size_t space = text.find(' ', lastDot == std::string_view::npos ? 0 : lastDot);
  if (space == std::string_view::npos) return unsaid;
  const std::optional<Ease> ease = ParseEnum<Ease>(text.substr(space + 1));
  if (!ease) where.Fail(Format("\"{}\" is not an ease", text.substr(space + 1)));
  text = text.substr(0, space);
  return *ease;
}

float ParseTime(std::string_view text, std::optional<float> length, const ContentNode& where) {
  float time = 0.f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
  // The whole text must be used up, which refuses "0.5s". The last test is needed because
  // from_chars also reads "inf" and "nan".
  if (error != std::errc() || end != text.data() + text.size() || time < 0.f || !std::isfinite(time)) {
    where.Fail(Format("\"{}\" is not a time in seconds", text));
  }
  if (length && time > *length) where.Fail("this comes after the end of the clip");
  return time;
}

template <class Timed>
void SortByTime(std::vector<Timed>& items) {
  // Stable, so calls set for the same time are made in the order in which they were read.
  std::stable_sort(items.begin(), items.end(), [](const Timed& a, const Timed& b) { return a.time < b.time; });
}

// The nearest ease wins: the key's own, then the track's, then the clip's.
Clip::Track ReadTrack(std::string_view path, const ContentNode& node, std::optional<float> length, Ease clipEase) {
  const Ease trackEase = SplitEase(path, clipEase, node);
  Clip::Track track{std::string(path), node, {}};
  if (node.IsObject()) {
    for (const auto& [key, value] : node.Entries()) {
      std::string_view time = key;
      const Ease ease = SplitEase(time, trackEase, value);
      // SplitEase has to run first, as it cuts the ease off `time` and ParseTime refuses anything
      // after the number.
      track.keys.push_back({ParseTime(time, length, value), ease, value});
    }
    SortByTime(track.keys);
  } else {
    const std::vector<ContentNode> values = node.IsList() ? node.Items() : std::vector{node};
    if (values.size() > 1 && !length) node.Fail("a list of keys needs the clip's \"length\"; one vector is [[x, y]]");
    for (size_t i = 0; i < values.size(); ++i) {
      // Without a length the factor is 0, so a lone value becomes a key at time 0.
      track.keys.push_back({EvenShare(i, values.size()) * length.value_or(0.f), trackEase, values[i]});
    }
  }
  if (track.keys.empty()) node.Fail("a track needs a key");
  return track;
}

std::vector<Clip::Call> ReadCalls(const ContentNode& node, std::optional<float> length) {
  std::vector<Clip::Call> calls;
  for (const auto& [key, value] : node.Entries()) {
    const float time = ParseTime(key, length, value);
    for (const ContentNode& call : value.IsList() ? value.Items() : std::vector{value}) {
      if (call.IsObject()) {
        call.AllowKeys({"call", "arg"});
        calls.push_back({time, call["call"], call.Find("arg")});
      } else {
        calls.push_back({time, call, std::nullopt});
      }
    }
  }
  SortByTime(calls);
  return calls;
}

float LastTimeOf(const Clip& clip) {
  // Taking the back is enough because calls and keys are sorted, and ReadTrack refuses a track
  // without keys.
  float last = clip.calls.empty() ? 0.f : clip.calls.back().time;
  for (const Clip::Track& track : clip.tracks) last = std::max(last, track.keys.back().time);
  return last;
}

template <class V>
std::optional<V> Optional(const ContentNode& node, std::string_view key) {
  const std::optional<ContentNode> value = node.Find(key);
  return value ? std::optional(ReadAs<V>(*value)) : std::nullopt;
}

}  // namespace

Clip Clip::Read(const ContentNode& node, std::initializer_list<std::string_view> otherKeys) {
  const std::optional<float> length = Optional<float>(node, "length");
  if (length && *length < 0.f) node["length"].Fail("a length cannot be negative");
  const Ease ease = Optional<Ease>(node, "ease").value_or(kDefaultEase);

  Clip clip;
  for (const auto& [key, value] : node.Entries()) {
    if (key.find('.') != std::string::npos) {
      clip.tracks.push_back(ReadTrack(key, value, length, ease));
    } else if (key == "calls") {
      clip.calls = ReadCalls(value, length);
    } else if (key == "loop") {
      clip.loop = value.AsBool();
    } else if (key != "length" && key != "ease" && std::count(otherKeys.begin(), otherKeys.end(), key) == 0) {
      value.Fail("a clip has no such setting; a track is named Path.member");
    }
  }
  // Tracks that end at 0.5 and 2 and a last call at 1.5 make a clip of 2 seconds, unless a length
  // is written.
  clip.length = length.value_or(LastTimeOf(clip));
  return clip;
}

const ContentNode& AnimationFile(const ContentNode& address) {
  const std::string& name = address.AsString();
  if (!ContentFiles::Exists(name + ".json")) address.Fail(Format("there is no file \"{}\"", name));
  return ContentFiles::Json(name);
}

}  // namespace lf
