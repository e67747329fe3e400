// Plays clips, one at a time, on the objects that they name. It is what Animator, Figure and TimelinePlayer share.
// A member is written only when its keyed value changes, so code may take over one that a clip has finished with.
#pragma once

#include <any>
#include <map>
#include <span>

#include "engine/animation/Clip.h"
#include "engine/core/Slabs.h"
#include "engine/scene/ObjectPaths.h"
#include "engine/tween/Tween.h"

namespace lf {

class FrameMemory;

// Where the paths of a clip start.
struct ClipScope {
  SceneObject& root;
  // When set, what is not below `root` is looked for further up, as far as this.
  const SceneObject* top = nullptr;
  // A path whose first name is listed here starts at that object.
  const std::map<std::string, Ref<SceneObject>>* bindings = nullptr;
};

// Setters and calls may do anything to the component that is playing, so whoever calls in holds a shared_ptr meanwhile.
class ClipPlayer {
 public:
  // Clips are numbered in the order in which they are added. A member's value at this moment is its rest value.
  // Raises a ContentError for a path or a value that does not fit.
  void Add(const Clip& clip, const ClipScope& scope);

  // Shows the clip's first pose at once, or blends into it over `fade` seconds. Members that it leaves out go to rest.
  void Start(size_t clip, bool loop, float fade = 0.f);
  // Passes over the calls before that time.
  void Seek(float seconds);
  void Advance(float seconds);
  // Drops what is left of an Advance that is under way.
  void Interrupt() { ++take; }

  // Within the current round.
  float Time() const { return time; }
  // 1 at the end of the first round. It goes on rising after that, whether the clip loops or not.
  float NormalizedTime() const;
  // The last Advance came to the end of a round, or found a clip without a loop at its end.
  bool IsAtEnd() const { return isAtEnd; }
  bool IsLooping() const { return isLooping; }

  // What an Advance of the current clip reads: the player, the clip's tracks, what they last showed and the parts of
  // objects that they write.
  void NoteFrameMemory(FrameMemory& memory) const;

 private:
  // How a member that can be blended is read and written.
  struct Blending {
    Vec4 (*unbox)(const std::any& box);
    void (*set)(const MemberTarget& target, Vec4 numbers);
  };

  struct Key {
    float time = 0.f;
    Ease ease = Ease::Linear;
    std::any value;
    Vec4 numbers{0.f};
  };

  // One animated member. What a frame reads of it stands apart, in `shown`.
  struct Channel {
    MemberTarget target;
    const Blending* blending;  // null for a member that steps
    Key rest;
    Vec4 fadeFrom;
    const Key* shownKey = nullptr;
    bool isAtRest = true;
  };

  // What a frame reads and writes of a channel, side by side with the other channels'.
  struct Shown {
    Vec4 numbers;  // as last shown, of a member that blends
    void* object;  // that of the target
    // Writes a blended member straight into the object, as its setter would; null where only the setter knows how.
    void (*write)(void* object, Vec4 numbers) = nullptr;
  };

  // Keys of members that blend are the same in every copy of a figure, so the players of one clip share them. A
  // frame reads only this, the channel's `Shown`, its owner and the keys.
  struct Track {
    std::shared_ptr<const std::vector<Key>> keys;
    uint16_t next;  // the first key after the time of the last pose, where the next search begins
    uint16_t channel;
    uint16_t owner;  // of the channel's target, in `owners`
    bool blends;
  };

  struct TimedCall {
    float time;
    BoundCall call;
  };

  struct BoundClip {
    float length;
    uint32_t firstTrack = 0;  // in `tracks`, those of one clip side by side
    uint32_t trackCount = 0;
    std::vector<TimedCall> calls;
  };

  static const Blending* BlendingOf(const ValueType& type);
  size_t ChannelFor(MemberTarget target);
  void Bind(const Clip::Track& track, const ClipScope& scope);
  std::span<Track> TracksOf(size_t clip) { return {tracks.data() + clips.at(clip).firstTrack, clips[clip].trackCount}; }

  void ShowPose(bool isForced);
  bool ReturnToRest();
  void ShowNumbers(size_t channel, Vec4 numbers, bool isForced);
  void Write(size_t channel, Vec4 numbers);
  static void ShowKey(Channel& channel, const Key& key, bool isForced);
  void MakeDueCalls();

  // What a frame reads lies in slabs, the lists of one monster's players beside those of the next.
  template <class T>
  using List = std::vector<T, Slabs::Allocator<T>>;

  // What a frame reads first.
  unsigned take = 0;  // changes whenever playback is redirected
  uint32_t current = 0;
  uint32_t nextCall = 0;
  float time = 0.f;
  double totalTime = 0.0;
  float fadeLength = 0.f;
  float fadeLeft = 0.f;
  bool isLooping = false;
  bool isAtEnd = false;
  List<BoundClip> clips;
  List<Track> tracks;
  List<Shown> shown;          // by channel
  List<size_t> leaving;       // channels on their way to rest
  List<Ref<Tracked>> owners;  // of the channels' targets, each once
  List<Channel> channels;
};

}  // namespace lf
