// Builds objects from their content notation, which docs/content.md explains. It makes all objects and components
// first and sets their members afterwards, so that a member can refer to anything in the file.
#pragma once

#include <vector>

#include "engine/assets/ContentNode.h"

namespace lf {

class Component;
class SceneObject;

class ObjectLoader {
 public:
  // Deeper than this, bases are taken to go round in a circle.
  static constexpr size_t kDeepestNesting = 64;

  // The parent must be inactive until ReadMembers has run.
  SceneObject& Build(const ContentNode& node, SceneObject& parent);
  void BuildInto(const ContentNode& node, SceneObject& object);
  void ReadMembers();
  // Reads at most `most` of the members that wait, and the last of them finishes the reading: answers true then. The
  // objects must stay inactive and untouched from one call to the next.
  bool ReadSomeMembers(size_t most);
  size_t MembersRead() const { return nextPending; }
  size_t MembersToRead() const { return pendings.size(); }

 private:
  // One key of an object's node that waits for the second pass.
  struct Pending {
    std::string key;
    ContentNode value;
    Component* component = nullptr;
  };

  SceneObject& BuildChild(const ContentNode& node, SceneObject& parent, SceneObject* fileRoot);
  void Apply(const ContentNode& node, SceneObject& object, SceneObject& fileRoot);
  void ApplyChildren(const ContentNode& list, SceneObject& object, SceneObject& fileRoot);
  static Component& FindOrAddComponent(SceneObject& object, const std::string& key, const ContentNode& where);
  void Read(const Pending& pending);

  std::vector<Pending> pendings;
  size_t nextPending = 0;
  std::vector<std::pair<Component*, ContentNode>> touched;
  size_t depth = 0;
};

}  // namespace lf
