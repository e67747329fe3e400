/*
 * Wraps one JSON value together with its file, its path inside the file and the scope for object
 * references. Conversions check the kind through Require(), which raises an error that names the
 * place. Children are made by Child(), which lengthens the path and keeps the whole document
 * alive. Items() is where the short notations for many items are expanded.
 */
#include "engine/assets/ContentNode.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/ContentFiles.h"
#include "engine/core/Format.h"

namespace lf {
namespace {

constexpr std::string_view kNamedColors = "design/colors";
// Items() refuses a larger "count" before it builds any row.
constexpr int kMostGrownRows = 10000;

}  // namespace

ContentNode::ContentNode() : value(std::make_shared<Json>()) {}

ContentNode ContentNode::Parse(std::string_view text, std::string address) {
  ContentNode node;
  node.address = std::move(address);

  // One set of keys for each object that is open, the innermost last, so a nested object may reuse
  // its parent's keys. The parser itself accepts a repeated key.
  std::vector<std::set<std::string>> openObjects;
  const auto refuseRepeatedKeys = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
    if (event == Json::parse_event_t::object_end) openObjects.pop_back();
    if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
      // This raises a ContentError, which the catch below for the parser's own exceptions lets
      // through.
      node.Fail(Format("the key {} is written twice in one object", parsed.dump()));
    }
    // False would make the parser drop the value.
    return true;
  };
  try {
    node.value = std::make_shared<Json>(Json::parse(text, refuseRepeatedKeys, true, /*ignore_comments=*/true));
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    // The library's messages start with a tag such as "[json.exception.parse_error.101] ", which
    // is cut off.
    node.Fail(message.substr(message.find("] ") + 2));
  }
  return node;
}

bool ContentNode::IsNull() const { return value->is_null(); }
bool ContentNode::IsBool() const { return value->is_boolean(); }
bool ContentNode::IsNumber() const { return value->is_number(); }
bool ContentNode::IsString() const { return value->is_string(); }
bool ContentNode::IsList() const { return value->is_array(); }
bool ContentNode::IsObject() const { return value->is_object(); }

bool ContentNode::AsBool() const { return Require(IsBool(), "true or false").get<bool>(); }
float ContentNode::AsFloat() const { return Require(IsNumber(), "a number").get<float>(); }

int ContentNode::AsInt() const {
  // Read as a double so that the range can be checked before narrowing: 3000000000 fails below
  // instead of wrapping round. 2.0 fails here already, as it is not written as an integer.
  const auto number = Require(value->is_number_integer(), "a whole number").get<double>();
  Require(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max(), "a 32-bit number");
  return static_cast<int>(number);
}

const std::string& ContentNode::AsString() const { return Require(IsString(), "a text").get_ref<const std::string&>(); }

Vec2 ContentNode::AsVec2() const {
  const std::vector<float> v = AsFloats(2, 2);
  return {v[0], v[1]};
}

Vec3 ContentNode::AsVec3(Vec3 rest) const {
  // With a rest.z of 5, [1, 2] gives (1, 2, 5), while a plain 3 gives (3, 3, 3).
  const std::vector<float> v = AsFloats(2, 3);
  return {v[0], v[1], v.size() > 2 ? v[2] : rest.z};
}

Vec4 ContentNode::AsVec4() const {
  const std::vector<float> v = AsFloats(4, 4);
  return {v[0], v[1], v[2], v[3]};
}

std::vector<float> ContentNode::AsFloats(size_t least, size_t most) const {
  // A single number is repeated to the greatest length, so callers can index up to `most` without
  // a check.
  if (IsNumber()) return std::vector(most, AsFloat());
  Require(IsList() && value->size() >= least && value->size() <= most, Format("a list of {} numbers", most));
  std::vector<float> numbers;
  for (const Json& item : *value) {
    Require(item.is_number(), "a list of numbers");
    numbers.push_back(item.get<float>());
  }
  return numbers;
}

Color ContentNode::AsColor() const {
  const std::string_view text = AsString();
  const std::string_view name = text.substr(0, text.find('@'));

  std::optional<Color> color = Color::FromHex(name);
  if (!color) {
    const std::optional<ContentNode> named = ContentFiles::Json(kNamedColors).Find(name);
    if (named) color = Color::FromHex(named->AsString());
  }
  if (!color) Fail(Format("\"{}\" is neither #RRGGBB nor a colour of {}.json", name, kNamedColors));

  const char* end = text.data() + text.size();
  if (name.size() < text.size() && std::from_chars(text.data() + name.size() + 1, end, color->a).ptr != end) {
    Fail("expected an alpha after the @");
  }
  return *color;
}

std::optional<ContentNode> ContentNode::Find(std::string_view key) const {
  const auto found = Require(IsObject(), "an object").find(std::string(key));
  if (found == value->end()) return std::nullopt;
  return Child(*found, key);
}

ContentNode ContentNode::operator[](std::string_view key) const {
  std::optional<ContentNode> found = Find(key);
  if (!found) Fail(Format("\"{}\" is missing", key));
  return std::move(*found);
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Entries() const {
  std::vector<std::pair<std::string, ContentNode>> entries;
  for (const auto& entry : Require(IsObject(), "an object").items()) {
    entries.emplace_back(entry.key(), Child(entry.value(), entry.key()));
  }
  return entries;
}

void ContentNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, child] : Entries()) {
    // The child fails, not the object, so the place in the message ends with the unknown key.
    if (std::ranges::find(keys, key) == keys.end()) child.Fail("unknown key");
  }
}

std::vector<ContentNode> ContentNode::Items() const {
  std::vector<ContentNode> items;
  // The node itself may stand for many; otherwise each written item is tried. Expansion goes one
  // level deep: what comes out of it is not expanded again.
  if (AppendExpansion(items)) return items;
  for (ContentNode& child : WrittenItems()) {
    if (!child.AppendExpansion(items)) items.push_back(std::move(child));
  }
  return items;
}

bool ContentNode::IsWholeFile() const {
  // The pointers are compared, not the contents, so an equal text parsed apart does not count.
  // Exists() comes first because Json() raises an error for a missing file.
  return path.empty() && ContentFiles::Exists(address + ".json") && ContentFiles::Json(address).value == value;
}

std::vector<ContentNode> ContentNode::WrittenItems() const {
  std::vector<ContentNode> items;
  int index = 0;
  for (const Json& item : Require(IsList(), "a list")) items.push_back(Child(item, Format("[{}]", index++)));
  return items;
}

bool ContentNode::AppendExpansion(std::vector<ContentNode>& items) const {
  if (!IsObject()) return false;
  if (const auto folder = Find("each")) {
    AllowKeys({"each"});
    const std::vector<std::string> files = ContentFiles::List(folder->AsString(), ".json");
    if (files.empty()) folder->Fail("there is no file in that folder");
    // The items carry their own file's address, so errors point there, but they look for objects
    // in the scope of this node.
    for (const std::string& file : files) items.push_back(ContentFiles::Json(file).InScope(scope));
    return true;
  }
  // Both keys are needed. An object with just one of them is an ordinary item.
  if (value->contains("first") && value->contains("count")) {
    AllowKeys({"count", "first", "grow"});
    const int count = (*this)["count"].AsInt();
    if (count < 0 || count > kMostGrownRows) Fail(Format("\"count\" must be 0 to {}", kMostGrownRows));
    AppendGrownRows(count, items);
    return true;
  }
  return false;
}

void ContentNode::AppendGrownRows(int count, std::vector<ContentNode>& items) const {
  if (count == 0) return;
  const ContentNode first = (*this)["first"];
  const std::optional<ContentNode> rules = Find("grow");
  if (!rules) {
    // The rows can share one JSON value, since nodes do not change it.
    items.insert(items.end(), static_cast<size_t>(count), first);
    return;
  }

  // The rules are read and checked once, and then applied to a copy of the first row for each row.
  struct Growth {
    Json::json_pointer pointer;
    double add;
    double mul;
  };
  std::vector<Growth> growths;
  for (const auto& [member, rule] : rules->Entries()) {
    rule.AllowKeys({"add", "mul"});
    // A member is a JSON pointer without its leading slash: "price/0/amount" reaches into a list.
    // An empty key means the row itself, for rows that are plain numbers.
    Json::json_pointer pointer(member.empty() ? "" : "/" + member);
    if (!first.value->contains(pointer) || !(*first.value)[pointer].is_number()) {
      rule.Fail("the first row has no such number");
    }
    const double add = rule.Find("add") ? rule["add"].AsFloat() : 0.0;
    const double mul = rule.Find("mul") ? rule["mul"].AsFloat() : 1.0;
    growths.push_back({std::move(pointer), add, mul});
  }

  for (int row = 0; row < count; ++row) {
    auto json = std::make_shared<Json>(*first.value);
    for (const Growth& growth : growths) {
      Json& number = (*json)[growth.pointer];
      // Worked out from the first row, not from the row before, so rounding does not pile up. With
      // 10, add 5 and mul 1.02, row 2 is (10 + 10) x 1.0404 = 20.808, stored as 21 since 10 is
      // whole. Row 0 equals the first row.
      const double result = (number.get<double>() + growth.add * row) * std::pow(growth.mul, row);
      number = number.is_number_integer() ? Json(std::llround(result)) : Json(result);
    }
    // The copy keeps the path of "first", so a complaint about any grown row points to where it
    // was written.
    ContentNode grown = first;
    grown.value = std::move(json);
    items.push_back(std::move(grown));
  }
}

void ContentNode::Fail(std::string_view problem) const { throw ContentError(Format("{}: {}", Place(), problem)); }

std::string ContentNode::Place() const { return Format("{}.json{}{}", address, path.empty() ? "" : ": ", path); }

ContentNode ContentNode::InScope(Scope newScope) const {
  ContentNode node = *this;
  node.scope = std::move(newScope);
  return node;
}

ContentNode ContentNode::Child(const Json& child, std::string_view step) const {
  ContentNode node = *this;
  // This pointer aims at the child but shares ownership of the document, so a child may outlive
  // the node it came from.
  node.value = std::shared_ptr<const Json>(value, &child);
  // A dot goes before a key but not before an index or at the start: "children", "[2]" and "Image"
  // make "children[2].Image".
  if (!path.empty() && !step.starts_with('[')) node.path += '.';
  node.path += step;
  return node;
}

// Hands the value back so that a check and the read that relies on it fit in one expression.
const ContentNode::Json& ContentNode::Require(bool isRightKind, std::string_view kind) const {
  if (!isRightKind) Fail(Format("expected {}", kind));
  return *value;
}

}  // namespace lf
