// Plays clips, one at a time, on the objects that they name. It is what Animator, Figure and TimelinePlayer share.
// A member is written only when its keyed value changes, so code may take over one that a clip has finished with.
#pragma once

#include <any>
#include <map>

#include "engine/animation/Clip.h"
#include "engine/scene/ObjectPaths.h"
#include "engine/tween/Tween.h"

namespace lf {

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

  // One animated member.
  struct Channel {
    MemberTarget target;
    const Blending* blending;  // null for a member that steps
    Key rest;
    Vec4 shownNumbers;
    Vec4 fadeFrom;
    const Key* shownKey = nullptr;
    bool isAtRest = true;
  };

  // Keys of members that blend are the same in every copy of a figure, so the players of one clip share them.
  struct Track {
    size_t channel;
    std::shared_ptr<const std::vector<Key>> keys;
  };

  struct TimedCall {
    float time;
    BoundCall call;
  };

  struct BoundClip {
    float length;
    std::vector<Track> tracks;
    std::vector<TimedCall> calls;
  };

  static const Blending* BlendingOf(const ValueType& type);
  size_t ChannelFor(MemberTarget target);
  Track Bind(const Clip::Track& track, const ClipScope& scope);

  void ShowPose(bool isForced);
  bool ReturnToRest();
  void ShowNumbers(Channel& channel, Vec4 numbers, bool isForced);
  static void ShowKey(Channel& channel, const Key& key, bool isForced);
  void MakeDueCalls();

  std::vector<Channel> channels;
  std::vector<BoundClip> clips;
  std::vector<size_t> leaving;  // channels on their way to rest
  size_t current = 0;
  size_t nextCall = 0;
  unsigned take = 0;  // changes whenever playback is redirected
  float time = 0.f;
  double totalTime = 0.0;
  float fadeLength = 0.f;
  float fadeLeft = 0.f;
  bool isLooping = false;
  bool isAtEnd = false;
};

}  // namespace lf
