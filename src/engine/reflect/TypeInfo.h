// What a described type looks like at run time: its members and methods by name. Types are described with Type.h.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/reflect/ValueType.h"

namespace lf {

// Leads from an object to the base class that declared a member.
class BasePath {
 public:
  void* Follow(void* object) const;
  void Prepend(void* (*toBase)(void*)) { steps.insert(steps.begin(), toBase); }

 private:
  std::vector<void* (*)(void*)> steps;
};

// What a stored date stands for, so that one written while the device's clock ran ahead can be brought back to it.
struct StoredDateRule {
  enum class Kind { None, Happened, Upcoming };
  // A date and time; a local midnight, which goes with today's; a whole-second game stamp, held in an int.
  enum class Unit { Instant, Day, Stamp };

  Kind kind = Kind::None;
  Unit unit = Unit::Instant;
  // How far after now an upcoming one may lie.
  TimeSpan period;
};

// `object` is always the address of an object of the type that this member was found in (AnyObject::address).
class Member {
 public:
  std::string name;
  const ValueType* type = nullptr;
  // Kept in the player's save by the entity mapper.
  bool isStored = false;
  bool isEntityId = false;
  // An amount or a level, which the entity mapper never loads below zero.
  bool isNeverNegative = false;
  StoredDateRule dateRule;
  // For a number that picks a row of design data (a level, a floor, a step): the highest that the design has for the
  // record of this id, or nothing when the design does not know the record. The entity mapper never loads it higher.
  std::function<std::optional<int>(std::string_view entityId)> highestRow;
  // Aliases are other views of what fields and properties hold, so a copy skips them.
  bool isCopied = true;

  bool IsProperty() const { return fieldAddress == nullptr; }
  std::any Get(void* object) const;
  // The box must hold exactly the member's type.
  void Set(void* object, std::any value) const;
  void Read(void* object, const ContentNode& node) const;
  void Copy(void* from, void* to, const CloneMap& clones) const;

  // Without a box, for code that runs every frame. `value` points to the member's type.
  void GetRaw(void* object, void* value) const;
  void SetRaw(void* object, const void* value) const;

 private:
  template <class>
  friend class Type;
  friend class TypeInfo;

  // Any pointer to a data member survives a cast to this type and back.
  using AnyField = char Member::*;

  BasePath basePath;
  AnyField field = nullptr;
  void* (*fieldAddress)(void* object, AnyField field) = nullptr;
  void (*assign)(const void* from, void* to) = nullptr;
  std::function<void(void* object)> onChanged;
  std::function<void(void* object, void* value)> getter;
  std::function<void(void* object, const void* value)> setter;
};

class Method {
 public:
  std::string name;
  // Null when it takes nothing. A parameter `Component&` counts as a `Component*`.
  const ValueType* parameter = nullptr;

  void Invoke(void* object, std::any argument = {}) const;

 private:
  template <class>
  friend class Type;
  friend class TypeInfo;

  BasePath basePath;
  std::function<void(void* object, void* argument)> call;
};

class TypeInfo {
 public:
  std::string name;
  // The type's name in saved keys. Its own name unless it or a base set another.
  std::string entityName;
  // Those of the bases first.
  std::vector<Member> members;
  std::vector<Method> methods;

  // Types are known from when they are registered or first used.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_info& id);
  static std::vector<const TypeInfo*> All();

  const Member* FindMember(std::string_view memberName) const;
  // Ignores case.
  const Method* FindMethod(std::string_view methodName) const;
  bool IsA(const TypeInfo& other) const;

  bool CanCreate() const { return create != nullptr; }
  std::unique_ptr<Tracked> Create() const;

 private:
  template <class>
  friend class Type;
  friend struct AnyObject;

  static TypeInfo& Add(const std::type_info& id);
  void Inherit(const TypeInfo& base, void* (*toBase)(void*));
  Member& AddMember(std::string_view memberName, const ValueType& type);
  Method& AddMethod(std::string_view methodName);

  std::vector<const TypeInfo*> bases;
  std::string shorthand;
  Tracked* (*create)() = nullptr;
  void (*finishReading)(void* object, const ContentNode& node) = nullptr;
};

template <class T>
const TypeInfo& TypeOf();

// An object together with the description of its run-time type.
struct AnyObject {
  void* address = nullptr;
  const TypeInfo* type = nullptr;

  // Fails for an object whose class is derived from T and is not registered.
  template <class T>
  static AnyObject Of(const T& object);
  static AnyObject OfRegistered(const void* wholeObject, const std::type_info& id);

  // Sets the members that the node names; fails on an unknown one.
  void Read(const ContentNode& node, std::initializer_list<std::string_view> ignoredKeys = {}) const;
  void FinishReading(const ContentNode& node) const;
  void CopyFrom(const AnyObject& original, const CloneMap& clones) const;
};

}  // namespace lf
