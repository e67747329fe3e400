// One value in a content file. It knows where it stands, so that every complaint names the file and the place.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lf {

class SceneObject;

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ContentNode {
 public:
  // Where references to objects are looked for: near `holder`, and no higher than `root`.
  struct Scope {
    Ref<SceneObject> holder;
    Ref<SceneObject> root;
  };

  // A null value.
  ContentNode();
  // JSON with comments. `address` is the file's path below the content folder, without ".json".
  static ContentNode Parse(std::string_view text, std::string address);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsList() const;
  bool IsObject() const;

  // Each fails on a value of another kind.
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  const std::string& AsString() const;
  // One number stands for all components. [x, y] takes z from `rest`.
  Vec2 AsVec2() const;
  Vec3 AsVec3(Vec3 rest = {}) const;
  Vec4 AsVec4() const;
  // "#RRGGBB(AA)" or a name from design/colors, either with an optional alpha: "ink@0.6".
  Color AsColor() const;

  std::optional<ContentNode> Find(std::string_view key) const;
  // Fails when the key is missing.
  ContentNode operator[](std::string_view key) const;
  // In written order.
  std::vector<std::pair<std::string, ContentNode>> Entries() const;
  // Fails on any other key, for notations that are read by hand.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  // Two kinds of item stand for many, inside a list or in place of one:
  //   { "each": "pages" }    every file below that folder, by name
  //   { "count": 150, "first": {...}, "grow": { "hp": { "add": 5, "mul": 1.02 }, "price/0/amount": {...} } }
  // Row n of the second holds (first + add x n) x mul^n, rounded where the first row has a whole number.
  std::vector<ContentNode> Items() const;
  // A list's items as they are written, neither kind expanded.
  std::vector<ContentNode> WrittenItems() const;

  [[noreturn]] void Fail(std::string_view problem) const;
  const std::string& Address() const { return address; }
  // The whole of its file as ContentFiles reads it, not a value inside it nor a text parsed apart.
  bool IsWholeFile() const;
  // "templates/hero.json: children[2].Image"
  std::string Place() const;

  const Scope& GetScope() const { return scope; }
  ContentNode InScope(Scope newScope) const;

 private:
  using Json = nlohmann::ordered_json;

  ContentNode Child(const Json& child, std::string_view step) const;
  const Json& Require(bool isRightKind, std::string_view kind) const;
  std::vector<float> AsFloats(size_t least, size_t most) const;
  bool AppendExpansion(std::vector<ContentNode>& items) const;
  void AppendGrownRows(int count, std::vector<ContentNode>& items) const;

  std::shared_ptr<const Json> value;
  std::string address;
  std::string path;
  Scope scope;
};

}  // namespace lf
