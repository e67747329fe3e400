// Marks for a design-data editing tool. The game does not read them and they change no behaviour.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lf {

class Asset;

struct NodeTitleAttribute {};
struct NodeDescriptionAttribute {};
struct NodeIconAttribute {};
struct NodeElementAttribute {};
struct NodeCustomElementAttribute {};

struct NodeGroupedElementAttribute {
  std::string displayName;
  bool findTree = false;
  bool hideIfEmpty = false;
};

struct NodeActionAttribute {
  std::optional<std::string> actionName;
  std::vector<std::string> userTags;
};

struct FieldDescriptionAttribute {
  std::string description;
};

struct NodeOnDoubleClickAttribute {
  std::vector<std::string> userTags;
};

struct NodeOnSelectedAttribute {
  std::vector<std::string> userTags;
};

class TreeNode {
 public:
  enum class NodeFlag { None = 0, Pseudo = 1, HideElementNodes = 2 };

  explicit TreeNode(const Asset&) {}
  TreeNode(NodeFlag, const Asset&) {}
};

}  // namespace lf
