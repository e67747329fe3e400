// Keyed changes to described members, and calls at set times, as docs/animation.md writes them. A clip only names its
// targets, so one clip serves any number of objects; ClipPlayer ties it to one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "engine/core/PerGame.h"
#include "engine/tween/Ease.h"

namespace lf {

struct Clip {
  struct Key {
    float time;
    Ease ease;  // of the stretch that arrives at this key
    ContentNode value;
  };

  struct Track {
    std::string path;
    ContentNode place;
    std::vector<Key> keys;  // by time, never empty
  };

  struct Call {
    float time;
    ContentNode path;
    std::optional<ContentNode> argument;
  };

  std::string name;
  float length = 0.f;  // seconds
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Call> calls;  // by time

  // `otherKeys` are those that the caller reads from the same node.
  static Clip Read(const ContentNode& node, std::initializer_list<std::string_view> otherKeys = {});
};

// The content file that `address` names.
const ContentNode& AnimationFile(const ContentNode& address);

// Reads what is written in place, or the file whose address is written there. A file is read once a game.
template <class T>
std::shared_ptr<T> ReadSharedAnimation(const ContentNode& node) {
  if (!node.IsString()) return std::make_shared<T>(node);
  std::shared_ptr<T>& shared = PerGame<std::map<std::string, std::shared_ptr<T>>>()[node.AsString()];
  if (!shared) shared = std::make_shared<T>(AnimationFile(node));
  return shared;
}

}  // namespace lf
