/*
 * Binds clips to the members of live objects and plays one of them at a time. Add resolves each
 * track to a channel, which stands for one member and may serve several clips. Start chooses a
 * clip and shows its first pose through Seek; Advance moves the time, shows the pose and makes the
 * calls that are due. Setters and calls may run code that starts another clip, so the loops
 * remember `take` and stop once it differs. `shown` runs parallel to `channels` and keeps the last
 * numbers, which spares writing unchanged ones.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/animation/AnimationComponent.h"
#include "engine/animation/KeySearch.h"
#include "engine/core/PerGame.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteParts.h"
#include "engine/scene/Component.h"

namespace lf {
namespace {

struct PathStart {
  SceneObject& object;
  std::string_view path;
  const SceneObject* top;
};

PathStart StartOf(std::string_view path, const ClipScope& scope, const ContentNode& where) {
  const size_t nameEnd = path.find_first_of("/.");
  if (scope.bindings && nameEnd != std::string_view::npos) {
    const auto bound = scope.bindings->find(std::string(path.substr(0, nameEnd)));
    if (bound != scope.bindings->end()) {
      if (!bound->second) where.Fail(Format("nothing is bound to \"{}\"", bound->first));
      // With "Hand" bound, "Hand/Glove.angle" goes on as "Glove.angle" from the bound object, and
      // "Hand.angle" as ".angle", where the kept dot means a member of that object itself.
      return {*bound->second, path.substr(path[nameEnd] == '/' ? nameEnd + 1 : nameEnd), nullptr};
    }
  }
  return {scope.root, path, scope.top};
}

template <class V>
Vec4 UnboxAs(const std::any& box) {
  return TweenNumbers(std::any_cast<V>(box)).numbers;
}

template <class V>
void SetAs(const MemberTarget& target, Vec4 numbers) {
  const V value = TweenNumbers(numbers).As<V>();
  target.member->SetRaw(target.object.address, &value);
}

}  // namespace

// Returns null for a type that cannot be turned into numbers; such a member jumps from key to key.
// The table is static, so channels may keep pointers into it.
const ClipPlayer::Blending* ClipPlayer::BlendingOf(const ValueType& type) {
  static const std::pair<const std::type_info&, Blending> kBlendings[] = {
      {typeid(float), {UnboxAs<float>, SetAs<float>}},
      {typeid(Vec2), {UnboxAs<Vec2>, SetAs<Vec2>}},
      {typeid(Vec3), {UnboxAs<Vec3>, SetAs<Vec3>}},
      {typeid(Vec4), {UnboxAs<Vec4>, SetAs<Vec4>}},
      {typeid(Color), {UnboxAs<Color>, SetAs<Color>}}};
  for (const auto& [id, blending] : kBlendings) {
    if (id == type.id) return &blending;
  }
  return nullptr;
}

void ClipPlayer::Add(const Clip& clip, const ClipScope& scope) {
  // The clip's tracks lie side by side in the common list, so a first index and a count describe
  // them.
  BoundClip bound{clip.length, static_cast<uint32_t>(tracks.size()), static_cast<uint32_t>(clip.tracks.size()), {}};
  tracks.reserve(tracks.size() + clip.tracks.size());
  shown.reserve(shown.size() + clip.tracks.size());
  for (const Clip::Track& track : clip.tracks) Bind(track, scope);
  for (const Clip::Call& call : clip.calls) {
    const PathStart start = StartOf(call.path.AsString(), scope, call.path);
    const ContentNode* argument = call.argument ? &*call.argument : nullptr;
    BoundCall resolved = ResolveCall(start.object, start.path, argument, call.path, start.top);
    if (resolved.method->parameter && !argument) call.path.Fail("this call needs an \"arg\"");
    bound.calls.push_back({call.time, std::move(resolved)});
  }
  clips.push_back(std::move(bound));
  // Start puts a channel into `leaving` at most once, so with this room it need not allocate while
  // playing.
  leaving.reserve(channels.size());
}

void ClipPlayer::Bind(const Clip::Track& track, const ClipScope& scope) {
  const PathStart start = StartOf(track.path, scope, track.place);
  const size_t index = ChannelFor(ResolveMember(start.object, start.path, track.place, start.top));
  const Channel& channel = channels[index];
  const ValueType& type = *channel.target.member->type;
  // Read over the rest value, which supplies what a key leaves out, such as z. Copies of one figure rest alike, so
  // blended keys are shared by all players that rest alike; a blended key needs only its numbers.
  using Shared = std::map<std::tuple<const Clip::Track*, const ValueType*, float, float, float, float>,
                          std::weak_ptr<const std::vector<Key>>>;
  Shared* shared = channel.blending ? &PerGame<Shared>() : nullptr;
  const Vec4 rest = channel.rest.numbers;
  const Shared::key_type id{&track, &type, rest.x, rest.y, rest.z, rest.w};
  std::shared_ptr<const std::vector<Key>> keys;
  if (shared) {
    if (const auto found = shared->find(id); found != shared->end()) {
      // The map holds weak pointers and the players own the keys. Once the last owner is gone the
      // entry is of no use, and the keys are read again.
      keys = found->second.lock();
      if (!keys) shared->erase(found);
    }
  }
  if (!keys) {
    auto read = std::make_shared<std::vector<Key>>();
    read->reserve(track.keys.size());
    for (const Clip::Key& written : track.keys) {
      // With a rest of (1, 2, 5), a key that gives x and y as 3 and 4 becomes (3, 4, 5).
      Key key{written.time, written.ease, channel.rest.value};
      type.read(type.unbox(key.value), written.value);
      if (channel.blending) {
        // The numbers must be taken before the box is emptied.
        key.numbers = channel.blending->unbox(key.value);
        key.value.reset();
      }
      read->push_back(std::move(key));
    }
    if (shared) {
      std::erase_if(*shared, [](const auto& entry) { return entry.second.expired(); });
      shared->emplace(id, read);
    }
    keys = std::move(read);
  }
  // Owners are listed once each, so a track can test whether its owner lives through a small
  // index, without touching the channel.
  const size_t owner = std::find(owners.begin(), owners.end(), channel.target.owner) - owners.begin();
  if (owner == owners.size()) owners.push_back(channel.target.owner);
  // A track keeps its numbers small, so that the tracks of a clip are few lines of memory.
  constexpr size_t kMost = std::numeric_limits<uint16_t>::max();
  // Checked before the casts below, which would wrap: an index of 65536 would become 0 and move
  // another member.
  if (keys->size() >= kMost) track.place.Fail(Format("a track holds at most {} keys", kMost - 1));
  if (index >= kMost || owner >= kMost) track.place.Fail(Format("at most {} members are animated together", kMost - 1));
  tracks.push_back(
      {std::move(keys), 0, static_cast<uint16_t>(index), static_cast<uint16_t>(owner), channel.blending != nullptr});
}

// A member is known by owner, address and description together, so "pos" and "y" of one object get
// separate channels. The rest value is whatever the member holds when its channel is made.
size_t ClipPlayer::ChannelFor(MemberTarget target) {
  for (size_t i = 0; i < channels.size(); ++i) {
    const MemberTarget& known = channels[i].target;
    if (known.owner == target.owner && known.object.address == target.object.address && known.member == target.member)
      return i;
  }
  const Blending* blending = BlendingOf(*target.member->type);
  Key rest{.value = target.member->Get(target.object.address)};
  if (blending) rest.numbers = blending->unbox(rest.value);
  Shown now{rest.numbers, target.object.address};
  // A folded part has no setter that does more than store the value.
  if (blending && target.object.type == &TypeOf<SpritePart>()) now.write = SpritePart::WriterOf(target.member->name);
  // Both lists grow together, as one index serves both. `target` is moved from only after the rest
  // value and the address have been read from it.
  shown.push_back(now);
  channels.push_back({std::move(target), blending, rest, rest.numbers});
  return channels.size() - 1;
}

void ClipPlayer::Start(size_t clip, bool loop, float fade) {
  const std::span<const Track> played = TracksOf(clip);
  current = static_cast<uint32_t>(clip);
  // A clip without length never loops, since Advance would divide by that length in fmod.
  isLooping = loop && clips[clip].length > 0.f;
  fadeLength = fadeLeft = std::max(0.f, fade);
  leaving.clear();
  for (size_t i = 0; i < channels.size(); ++i) {
    // A blend starts from what is shown now, so a blend that is cut short goes on from its halfway
    // pose without a jump.
    channels[i].fadeFrom = shown[i].numbers;
    // If the last clip keyed x and y and this one keys only x, then y is leaving and goes back to
    // its rest value.
    if (std::any_of(played.begin(), played.end(), [i](const Track& track) { return track.channel == i; })) {
      channels[i].isAtRest = false;
    } else if (!channels[i].isAtRest) {
      leaving.push_back(i);
    }
  }
  Seek(0.f);
}

void ClipPlayer::Seek(float seconds) {
  const BoundClip& clip = clips[current];
  totalTime = std::max(0.f, seconds);
  // Without looping, a seek to 5 in a 2-second clip gives a time of 2, while totalTime keeps 5 and
  // NormalizedTime tells 2.5.
  time = isLooping ? Repeat(std::max(0.f, seconds), clip.length) : Clamp(seconds, 0.f, clip.length);
  // Stays false even at the very end, so that the next Advance still runs and makes the calls due
  // there.
  isAtEnd = false;
  // Skips the calls before this time. One set for exactly this time is still due, so a call at 0
  // is made by the first Advance after Start.
  for (nextCall = 0; nextCall < clip.calls.size() && clip.calls[nextCall].time < time;) ++nextCall;
  // Stops loops still running for the earlier pose. It must come before ShowPose, which takes note
  // of `take` as it begins.
  Interrupt();
  ShowPose(true);
}

void ClipPlayer::Advance(float seconds) {
  const unsigned ownTake = take;
  const float length = clips[current].length;
  const bool isStill = isAtEnd && !isLooping && fadeLeft == 0.f;
  seconds = std::max(0.f, seconds);
  // Counted even when nothing moves any more, so NormalizedTime goes on rising after the end.
  totalTime += seconds;
  if (isStill) return;

  fadeLeft = std::max(0.f, fadeLeft - seconds);
  time += seconds;
  isAtEnd = time >= length;
  if (isAtEnd && isLooping) {
    // At 1.9 of 2 seconds, a step of 0.3 reaches 2.2: the calls left in this round are made, then
    // the time becomes 0.2 and the calls from the start up to there follow the pose.
    MakeDueCalls();
    // A call has started something else, and the time and `nextCall` now belong to that.
    if (take != ownTake) return;
    nextCall = 0;
    time = std::fmod(time, length);
  }
  time = std::min(time, length);
  ShowPose(false);
  if (take == ownTake) MakeDueCalls();
}

void ClipPlayer::NoteFrameMemory(FrameMemory& memory) const {
  // Covers the player up to `channels`, so a member that is read at every frame has to be declared
  // before it.
  memory.Add(this, reinterpret_cast<const char*>(&channels) - reinterpret_cast<const char*>(this));
  if (clips.empty()) return;
  const BoundClip& clip = clips[current];
  memory.Add(&clip, sizeof clip);
  memory.Add(tracks.data() + clip.firstTrack, clip.trackCount * sizeof(Track));
  for (size_t i = clip.firstTrack; i < clip.firstTrack + clip.trackCount; ++i) {
    memory.Add(&shown[tracks[i].channel], sizeof(Shown));
    memory.Add(shown[tracks[i].channel].object, 1);
  }
}

float ClipPlayer::NormalizedTime() const {
  const float length = clips[current].length;
  // A clip without length tells 0 until its first Advance and 1 from then on.
  return length > 0.f ? static_cast<float>(totalTime / length) : (isAtEnd ? 1.f : 0.f);
}

void ClipPlayer::MakeDueCalls() {
  // `nextCall` moves on before the call is made, so a call that restarts the clip does not have
  // its new position overwritten.
  const unsigned ownTake = take;
  const std::vector<TimedCall>& calls = clips[current].calls;
  while (take == ownTake && nextCall < calls.size() && calls[nextCall].time <= time) calls[nextCall++].call.Invoke();
}

void ClipPlayer::ShowPose(bool isForced) {
  const unsigned ownTake = take;
  // Members overlap ("pos" and "y"), so what the clip keys is written again over whatever went to rest.
  isForced |= ReturnToRest();
  for (size_t i = clips[current].firstTrack, end = i + clips[current].trackCount; i < end; ++i) {
    if (take != ownTake) return;
    Track& track = tracks[i];
    const auto [from, to, progress] =
        FindStretchFrom(track.keys->data(), track.keys->size(), &Key::time, time, track.next);
    if (track.blends) {
      // Unclamped, because an ease such as OutBack passes 1 on its way and would lose its
      // overshoot.
      const Vec4 numbers = LerpUnclamped(from.numbers, to.numbers, Eased(to.ease, progress));
      if (fadeLeft == 0.f) {
        // As ShowNumbers, without reading the channel itself.
        const bool isNew = std::exchange(shown[track.channel].numbers, numbers) != numbers;
        if ((isNew || isForced) && owners[track.owner]) Write(track.channel, numbers);
      } else {
        ShowNumbers(track.channel, numbers, isForced);
      }
    } else {
      Channel& channel = channels[track.channel];
      // Before the first key the rest value shows: with a first key at 0.5, a time of 0.3 gives
      // the rest.
      ShowKey(channel, time < from.time ? channel.rest : from, isForced);
    }
  }
}

bool ClipPlayer::ReturnToRest() {
  if (leaving.empty()) return false;
  const unsigned ownTake = take;
  for (size_t i = 0; i < leaving.size() && take == ownTake; ++i) {
    Channel& channel = channels[leaving[i]];
    // At rest only when the blend is over; until then, another Start finds the channel still
    // leaving and takes it along. Set before the write, whose setter may itself call Start.
    channel.isAtRest = fadeLeft == 0.f;
    if (channel.blending) {
      ShowNumbers(leaving[i], channel.rest.numbers, false);
    } else {
      ShowKey(channel, channel.rest, false);
    }
  }
  // If `take` differs, `leaving` already lists the channels of a newer start and must not be
  // emptied.
  if (take == ownTake && fadeLeft == 0.f) leaving.clear();
  return true;
}

void ClipPlayer::ShowNumbers(size_t channel, Vec4 numbers, bool isForced) {
  // The old pose's share falls from 1 to 0. With 0.1 left of 0.4 it is a quarter, so going from 8
  // to 4 shows 5.
  if (fadeLeft > 0.f) numbers = Lerp(numbers, channels[channel].fadeFrom, fadeLeft / fadeLength);
  const bool isNew = std::exchange(shown[channel].numbers, numbers) != numbers;
  if ((isNew || isForced) && channels[channel].target.owner) Write(channel, numbers);
}

// Needs a channel that blends, since the second branch goes through its `blending`. Callers have
// already checked the owner.
void ClipPlayer::Write(size_t channel, Vec4 numbers) {
  if (const Shown& now = shown[channel]; now.write) {
    now.write(now.object, numbers);
  } else {
    channels[channel].blending->set(channels[channel].target, numbers);
  }
}

void ClipPlayer::ShowKey(Channel& channel, const Key& key, bool isForced) {
  const MemberTarget& target = channel.target;
  // Keys are compared by address, which is cheap and needs no equality from the type. Another key
  // with an equal value is therefore written again.
  const bool isNew = std::exchange(channel.shownKey, &key) != &key;
  // Unboxing only finds the value, which is then read.
  if ((isNew || isForced) && target.owner)
    target.member->SetRaw(target.object.address, target.member->type->unbox(const_cast<std::any&>(key.value)));
}

}  // namespace lf
