// How a value of each C++ type is read from content and copied with its object.
//
// Known as they are: bool, int, float, text, vectors, Color, named enumerations (flags as a list of names), Ref,
// std::shared_ptr of an asset, Event, ContentNode, described structs, and vector, array, optional, pair and map of
// these. A type with a notation of its own has `static T Read(const ContentNode&)`; one that is shared but is no Asset
// has `static std::shared_ptr<T> ReadShared(const ContentNode&)`.
#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentNode.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace lf {

// While a tree is copied: each original object and component to its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

struct ValueType {
  const std::type_info& id;
  // A struct keeps the members that the node leaves out; everything else is replaced.
  void (*read)(void* value, const ContentNode& node);
  // References into the copied tree are pointed at the copy.
  void (*copy)(const void* from, void* to, const CloneMap& clones);
  std::any (*make)();
  // Null when the box holds another type.
  void* (*unbox)(std::any& box);
  // Null unless it is a named enumeration, which is stored as an int.
  const EnumTable& (*enumTable)();

  std::any Parse(const ContentNode& node) const;
  // For named enumerations only.
  int EnumToInt(std::any box) const;
  std::any EnumFromInt(int value) const;
};

template <class T>
class Type;

namespace detail {

template <class T>
concept IsDescribed = requires { &T::Describe; };

template <class T>
void ReadDescribed(T& value, const ContentNode& node);
template <class T>
void CopyDescribed(const T& from, T& to, const CloneMap& clones);

[[noreturn]] void FailNoNotation(const ContentNode& node, const std::type_info& type);
[[noreturn]] void FailWrongAsset(const ContentNode& node, const Asset& found, const std::type_info& wanted);
int ReadEnum(const ContentNode& node, const EnumTable& table);
std::vector<ContentNode> ReadFixedList(const ContentNode& node, size_t size);
std::shared_ptr<Asset> ReadAsset(const ContentNode& node, const std::type_info& fallbackType);
// The object that the node names if it fits, else the first of its components that does.
Tracked* ReadReference(const ContentNode& node, bool (*fits)(Tracked*), const std::type_info& wanted);
std::vector<BoundCall> ReadBoundCalls(const ContentNode& node);
std::vector<BoundCall> CopyBoundCalls(const std::vector<BoundCall>& calls, const CloneMap& clones);

template <class V>
struct Codec {
  static void Read(V& value, const ContentNode& node) {
    if constexpr (std::is_same_v<V, bool>) {
      value = node.AsBool();
    } else if constexpr (std::is_integral_v<V>) {
      value = static_cast<V>(node.AsInt());
    } else if constexpr (std::is_floating_point_v<V>) {
      value = node.AsFloat();
    } else if constexpr (std::is_same_v<V, std::string>) {
      value = node.AsString();
    } else if constexpr (std::is_same_v<V, Vec2>) {
      value = node.AsVec2();
    } else if constexpr (std::is_same_v<V, Vec3>) {
      value = node.AsVec3(value);
    } else if constexpr (std::is_same_v<V, Vec4>) {
      value = node.AsVec4();
    } else if constexpr (std::is_same_v<V, Quat>) {
      value = FromEuler(node.AsVec3());
    } else if constexpr (std::is_same_v<V, Color>) {
      value = node.AsColor();
    } else if constexpr (std::is_same_v<V, ContentNode>) {
      value = node;
    } else if constexpr (NamedEnum<V>) {
      value = static_cast<V>(ReadEnum(node, EnumTableOf<V>()));
    } else if constexpr (std::is_base_of_v<EventBase, V>) {
      value.boundCalls = ReadBoundCalls(node);
    } else if constexpr (requires { value = V::Read(node); }) {
      value = V::Read(node);
    } else if constexpr (IsDescribed<V>) {
      ReadDescribed(value, node);
    } else {
      FailNoNotation(node, typeid(V));
    }
  }

  static void Copy(const V& from, V& to, const CloneMap& clones) {
    if constexpr (std::is_base_of_v<EventBase, V>) {
      to.RemoveAllListeners();
      to.boundCalls = CopyBoundCalls(from.boundCalls, clones);
    } else {
      to = from;
      if constexpr (IsDescribed<V>) CopyDescribed(from, to, clones);
    }
  }
};

template <class V>
V ReadValue(const ContentNode& node) {
  V value{};
  Codec<V>::Read(value, node);
  return value;
}

template <class V>
V CopyValue(const V& from, const CloneMap& clones) {
  V value{};
  Codec<V>::Copy(from, value, clones);
  return value;
}

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& value, const ContentNode& node) {
    const auto fits = [](Tracked* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
    value = node.IsNull() ? nullptr : dynamic_cast<T*>(ReadReference(node, fits, typeid(T)));
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& clones) {
    const auto clone = clones.find(dynamic_cast<const Tracked*>(from.Get()));
    to = clone != clones.end() ? Ref<T>(dynamic_cast<T*>(clone->second)) : from;
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& value, const ContentNode& node) {
    if (node.IsNull()) {
      value = nullptr;
    } else if constexpr (requires { T::ReadShared(node); }) {
      value = T::ReadShared(node);
    } else {
      const std::shared_ptr<Asset> asset = ReadAsset(node, typeid(T));
      value = std::dynamic_pointer_cast<T>(asset);
      if (!value) FailWrongAsset(node, *asset, typeid(T));
    }
  }
  static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CloneMap&) { to = from; }
};

template <class V>
struct Codec<std::vector<V>> {
  static void Read(std::vector<V>& value, const ContentNode& node) {
    value.clear();
    for (const ContentNode& item : node.Items()) value.push_back(ReadValue<V>(item));
  }
  static void Copy(const std::vector<V>& from, std::vector<V>& to, const CloneMap& clones) {
    to.clear();
    for (const V& item : from) to.push_back(CopyValue(item, clones));
  }
};

template <class V, size_t N>
struct Codec<std::array<V, N>> {
  static void Read(std::array<V, N>& value, const ContentNode& node) {
    const std::vector<ContentNode> items = ReadFixedList(node, N);
    for (size_t i = 0; i < N; ++i) value[i] = ReadValue<V>(items[i]);
  }
  static void Copy(const std::array<V, N>& from, std::array<V, N>& to, const CloneMap& clones) {
    for (size_t i = 0; i < N; ++i) to[i] = CopyValue(from[i], clones);
  }
};

template <class V>
struct Codec<std::optional<V>> {
  static void Read(std::optional<V>& value, const ContentNode& node) {
    value = node.IsNull() ? std::nullopt : std::optional(ReadValue<V>(node));
  }
  static void Copy(const std::optional<V>& from, std::optional<V>& to, const CloneMap& clones) {
    to = from ? std::optional(CopyValue(*from, clones)) : std::nullopt;
  }
};

template <class A, class B>
struct Codec<std::pair<A, B>> {
  static void Read(std::pair<A, B>& value, const ContentNode& node) {
    const std::vector<ContentNode> items = ReadFixedList(node, 2);
    value = {ReadValue<A>(items[0]), ReadValue<B>(items[1])};
  }
  static void Copy(const std::pair<A, B>& from, std::pair<A, B>& to, const CloneMap& clones) {
    to = {CopyValue(from.first, clones), CopyValue(from.second, clones)};
  }
};

// Keyed by text or by a named enumeration. Entries are added to those that a base gave.
template <class K, class V, class Less>
struct Codec<std::map<K, V, Less>> {
  static void Read(std::map<K, V, Less>& value, const ContentNode& node) {
    for (const auto& entry : node.Entries()) {
      if constexpr (NamedEnum<K>) {
        const std::optional<K> key = ParseEnum<K>(entry.first);
        if (!key) entry.second.Fail("no member of the enumeration has this name");
        Codec<V>::Read(value[*key], entry.second);
      } else {
        Codec<V>::Read(value[entry.first], entry.second);
      }
    }
  }
  static void Copy(const std::map<K, V, Less>& from, std::map<K, V, Less>& to, const CloneMap& clones) {
    to.clear();
    for (const auto& entry : from) to.emplace(entry.first, CopyValue(entry.second, clones));
  }
};

template <class V>
constexpr const EnumTable& (*EnumTableGetter())() {
  if constexpr (NamedEnum<V>) return &EnumTableOf<V>;
  return nullptr;
}

}  // namespace detail

template <class V>
const ValueType& ValueTypeOf() {
  static const ValueType type{
      typeid(V),
      [](void* value, const ContentNode& node) { detail::Codec<V>::Read(*static_cast<V*>(value), node); },
      [](const void* from, void* to, const CloneMap& clones) {
        detail::Codec<V>::Copy(*static_cast<const V*>(from), *static_cast<V*>(to), clones);
      },
      [] { return std::any(V{}); },
      [](std::any& box) -> void* { return std::any_cast<V>(&box); },
      detail::EnumTableGetter<V>(),
  };
  return type;
}

// For notations that are read by hand: `ReadAs<Ease>(node["ease"])`. Include Type.h where V is a described struct.
template <class V>
V ReadAs(const ContentNode& node) {
  return detail::ReadValue<V>(node);
}

}  // namespace lf
