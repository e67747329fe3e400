/*
 * Keeps the program's described types in one registry and works on their objects by name. Type.h
 * adds a TypeInfo, then fills it through Inherit, AddMember and AddMethod. AnyObject pairs an
 * object's address with that description and hands reading and copying to the members. A member or
 * method first follows its base path from the whole object to the class that declared it, then
 * uses the stored field, accessor or call.
 */
#include "engine/reflect/TypeInfo.h"

#include <strings.h>

#include <deque>
#include <typeindex>

#include "engine/core/TypeName.h"

namespace lf {
namespace {

// The types are in a deque because both maps, the lists of bases and the static references in
// TypeOf hold addresses of its elements: appending to a deque leaves them valid, while a growing
// vector would move them.
struct Registry {
  std::deque<TypeInfo> types;
  std::unordered_map<std::type_index, const TypeInfo*> byId;
  std::multimap<std::string, const TypeInfo*, std::less<>> byName;
};

// Built at the first call, so a RegisterTypes object in any source file can register during static
// initialisation, whatever the order.
Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

// A derived class's member or method takes the place of the inherited one of the same name.
template <class Entry>
Entry& Slot(std::vector<Entry>& entries, std::string_view name) {
  // An entry that is found is reset in place: it keeps its position but loses its flags, accessors
  // and base path, so an overriding member starts afresh.
  const auto found = std::ranges::find(entries, name, &Entry::name);
  Entry& entry = found != entries.end() ? (*found = Entry()) : entries.emplace_back();
  entry.name = name;
  return entry;
}

}  // namespace

void* BasePath::Follow(void* object) const {
  // For a class C from B from A, a member of A holds the steps C to B, then B to A. The order
  // matters, as each step casts from the type that the last one gave.
  for (const auto toBase : steps) object = toBase(object);
  return object;
}

void Member::GetRaw(void* object, void* value) const {
  object = basePath.Follow(object);
  if (fieldAddress) {
    assign(fieldAddress(object, field), value);
  } else if (getter) {
    getter(object, value);
  }
}

void Member::SetRaw(void* object, const void* value) const {
  object = basePath.Follow(object);
  if (!fieldAddress) return setter(object, value);
  assign(value, fieldAddress(object, field));
  // Read and Copy write fields without coming through here, which is why they do not set this off.
  if (onChanged) onChanged(object);
}

std::any Member::Get(void* object) const {
  std::any box = type->make();
  GetRaw(object, type->unbox(box));
  return box;
}

void Member::Set(void* object, std::any value) const {
  const void* unboxed = type->unbox(value);
  if (!unboxed)
    Throw<std::invalid_argument>("{} takes a {}, not a {}", name, TypeName(type->id), TypeName(value.type()));
  SetRaw(object, unboxed);
}

void Member::Read(void* object, const ContentNode& node) const {
  if (fieldAddress) return type->read(fieldAddress(basePath.Follow(object), field), node);
  // Starts from the present value, so that a struct or a map keeps what the node leaves out.
  std::any box = Get(object);
  type->read(type->unbox(box), node);
  try {
    SetRaw(object, type->unbox(box));
  } catch (const std::exception& error) {
    node.Fail(error.what());
  }
}

void Member::Copy(void* from, void* to, const CloneMap& clones) const {
  if (fieldAddress) {
    return type->copy(fieldAddress(basePath.Follow(from), field), fieldAddress(basePath.Follow(to), field), clones);
  }
  std::any original = Get(from);
  std::any copy = type->make();
  // Get hands over the value as it is; this step points its references at the clones before the
  // setter sees them.
  type->copy(type->unbox(original), type->unbox(copy), clones);
  SetRaw(to, type->unbox(copy));
}

void Method::Invoke(void* object, std::any argument) const {
  void* unboxed = parameter ? parameter->unbox(argument) : nullptr;
  if (parameter && !unboxed) Throw<std::invalid_argument>("{} takes a {}", name, TypeName(parameter->id));
  call(basePath.Follow(object), unboxed);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  // Nested structs of different classes can share a name; content only ever asks for what it can create.
  const TypeInfo* found = nullptr;
  for (auto [entry, end] = GetRegistry().byName.equal_range(name); entry != end; ++entry) {
    if (found && found->CanCreate() && entry->second->CanCreate()) Throw("Two types are named {}", name);
    // A type that can be created takes the place of one that cannot; among those that cannot, the
    // first stays.
    if (!found || entry->second->CanCreate()) found = entry->second;
  }
  return found;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
  const auto& byId = GetRegistry().byId;
  const auto found = byId.find(id);
  return found != byId.end() ? found->second : nullptr;
}

std::vector<const TypeInfo*> TypeInfo::All() {
  std::vector<const TypeInfo*> all;
  for (const auto& [name, type] : GetRegistry().byName) all.push_back(type);
  return all;
}

const Member* TypeInfo::FindMember(std::string_view memberName) const {
  const auto found = std::ranges::find(members, memberName, &Member::name);
  return found != members.end() ? &*found : nullptr;
}

const Method* TypeInfo::FindMethod(std::string_view methodName) const {
  const std::string wanted(methodName);
  const auto found =
      std::ranges::find_if(methods, [&](const Method& m) { return strcasecmp(m.name.c_str(), wanted.c_str()) == 0; });
  return found != methods.end() ? &*found : nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  return this == &other || std::ranges::any_of(bases, [&](const TypeInfo* base) { return base->IsA(other); });
}

std::unique_ptr<Tracked> TypeInfo::Create() const {
  if (!create) Throw<std::logic_error>("{} cannot be created by name", name);
  return std::unique_ptr<Tracked>(create());
}

TypeInfo& TypeInfo::Add(const std::type_info& id) {
  Registry& registry = GetRegistry();
  TypeInfo& type = registry.types.emplace_back();
  type.name = type.entityName = TypeName(id);
  registry.byId.emplace(id, &type);
  registry.byName.emplace(type.name, &type);
  return type;
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
  bases.push_back(&base);
  // An entity name equal to the type's own name counts as unset, so the first base that brings a
  // different one gives it.
  if (base.entityName != base.name && entityName == name) entityName = base.entityName;
  if (shorthand.empty()) shorthand = base.shorthand;

  // `inherited` is a copy, since its paths change here and the base keeps its own. Names already
  // present win, be they the type's own or from an earlier base. With own x, then a base holding
  // a, then one holding b, the list becomes b, a, x.
  const auto inherit = [&](auto& own, auto inherited) {
    std::erase_if(inherited, [&](const auto& entry) {
      return std::ranges::any_of(own, [&](const auto& other) { return other.name == entry.name; });
    });
    for (auto& entry : inherited) entry.basePath.Prepend(toBase);
    own.insert(own.begin(), inherited.begin(), inherited.end());
  };
  inherit(members, base.members);
  inherit(methods, base.methods);
}

Member& TypeInfo::AddMember(std::string_view memberName, const ValueType& type) {
  Member& member = Slot(members, memberName);
  member.type = &type;
  return member;
}

Method& TypeInfo::AddMethod(std::string_view methodName) { return Slot(methods, methodName); }

// `wholeObject` must be the address of the most derived object, as the first step of a base path
// casts from exactly that type.
AnyObject AnyObject::OfRegistered(const void* wholeObject, const std::type_info& id) {
  const TypeInfo* type = TypeInfo::Find(id);
  if (!type) Throw<std::logic_error>("{} is not registered: add it to a RegisterTypes", TypeName(id));
  return {const_cast<void*>(wholeObject), type};
}

void AnyObject::Read(const ContentNode& node, std::initializer_list<std::string_view> ignoredKeys) const {
  if (!node.IsObject() && !type->shorthand.empty()) return type->FindMember(type->shorthand)->Read(address, node);

  for (const auto& [key, value] : node.Entries()) {
    const Member* member = type->FindMember(key);
    if (member) {
      member->Read(address, value);
    } else if (std::ranges::find(ignoredKeys, key) == ignoredKeys.end()) {
      value.Fail(Format("{} has no member \"{}\"", type->name, key));
    }
  }
}

void AnyObject::FinishReading(const ContentNode& node) const {
  if (type->finishReading) type->finishReading(address, node);
}

// One list of members serves both addresses, so the two objects must be of the same type.
void AnyObject::CopyFrom(const AnyObject& original, const CloneMap& clones) const {
  for (const Member& member : type->members) {
    if (member.isCopied) member.Copy(original.address, address, clones);
  }
}

}  // namespace lf
