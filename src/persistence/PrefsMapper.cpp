#include "persistence/PrefsMapper.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/PerGame.h"
#include "persistence/PrefsFieldHandlers.h"
#include "persistence/PrefsProvider.h"
#include "persistence/StoredDates.h"

namespace lf {
namespace {

// Fields come first, so that a property's setter finds them loaded.
std::vector<const Member*> StoredMembers(const TypeInfo& type) {
  std::vector<const Member*> stored;
  for (const bool isProperty : {false, true}) {
    for (const Member& member : type.members) {
      if (member.isStored && member.IsProperty() == isProperty) stored.push_back(&member);
    }
  }
  return stored;
}

const Member* IdMember(const TypeInfo& type) {
  if (std::ranges::count_if(type.members, &Member::isEntityId) > 1) {
    Throw<std::logic_error>("Entity {} contains more than one EntityId attribute.", type.name);
  }
  const auto found = std::ranges::find_if(type.members, &Member::isEntityId);
  return found == type.members.end() ? nullptr : &*found;
}

void WriteValue(const std::string& key, const ValueType& type, const std::any& value) {
  if (type.enumTable) return PrefsFieldFactory::Get(type.enumTable()).SetValue(key, type.EnumToInt(value));
  PrefsFieldFactory::Get(type.id).SetValue(key, value);
}

std::any ReadValue(const std::string& key, const ValueType& type) {
  if (!type.enumTable) return PrefsFieldFactory::Get(type.id).GetValue(key);
  return type.EnumFromInt(std::any_cast<int>(PrefsFieldFactory::Get(type.enumTable()).GetValue(key)));
}

// The keys of this game whose stored text did not parse as their member's type.
struct Unparsed {
  std::set<std::string, std::less<>> keys;
};

// A stored text that does not parse as its member's type leaves the member as it was, so that one damaged value
// cannot stop a manager from starting.
void KeepDefault(const std::string& key, const std::exception& failure) {
  Log::Warning("[PrefsMapper] {} cannot be read ({}), so it keeps its default", key, failure.what());
  PerGame<Unparsed>().keys.insert(key);
}

void RaiseToZero(const std::string& key, std::any& value) {
  int* number = std::any_cast<int>(&value);
  if (!number || *number >= 0) return;
  Log::Warning("[PrefsMapper] {} holds {}, which is read as 0", key, *number);
  *number = 0;
}

// The keys already told of in this game, as a record that is read often would repeat its warning at every read.
struct BroughtIntoRange {
  std::set<std::string, std::less<>> keys;
};

void LowerToRow(const std::string& key, std::any& value, std::optional<int> highest) {
  int* number = std::any_cast<int>(&value);
  if (!number || !highest || *number <= *highest) return;
  if (PerGame<BroughtIntoRange>().keys.insert(key).second) {
    Log::Warning("[PrefsMapper] {} holds {}, above {} where its design data ends, and is read as {}", key, *number,
                 *highest, std::max(*highest, 0));
  }
  // A design without rows leaves the first, which the reader finds missing as it would for a record never saved.
  *number = std::max(*highest, 0);
}

struct HeldBack {
  std::set<std::string, std::less<>> typeNames;
};

}  // namespace

void PrefsMapper::HoldBack(std::string_view typeName, bool isHeld) {
  std::set<std::string, std::less<>>& held = PerGame<HeldBack>().typeNames;
  if (isHeld) {
    held.emplace(typeName);
  } else if (const auto found = held.find(typeName); found != held.end()) {
    held.erase(found);
  }
}

bool PrefsMapper::IsAnyHeldBack() { return !PerGame<HeldBack>().typeNames.empty(); }

std::string PrefsMapper::GetEntityId(const AnyObject& entity) {
  const Member* id = IdMember(*entity.type);
  return id ? std::any_cast<std::string>(id->Get(entity.address)) : std::string(kSingleEntityId);
}

void PrefsMapper::SetEntityId(const AnyObject& entity, std::string_view entityId) {
  const Member* id = IdMember(*entity.type);
  if (!id) Throw<std::logic_error>("Entity {} doesn't contain EntityId attribute.", entity.type->name);
  id->Set(entity.address, std::string(entityId));
}

std::string PrefsMapper::GetFieldKey(std::string_view entityId, const TypeInfo& type, std::string_view member) {
  return Format("{}.{}.{}.{}", kEntityKeyPrefix, type.entityName, entityId, member);
}

std::vector<std::string> PrefsMapper::GetEntityKeys(const TypeInfo& type, std::string_view entityId) {
  std::vector<std::string> keys;
  for (const Member* member : StoredMembers(type)) keys.push_back(GetFieldKey(entityId, type, member->name));
  return keys;
}

void PrefsMapper::SaveMembers(const AnyObject& entity) {
  if (PerGame<HeldBack>().typeNames.contains(entity.type->name)) {
    return Log::Warning("[PrefsMapper] {} is not saved: it could not be read at the start", entity.type->name);
  }
  const std::string entityId = GetEntityId(entity);
  std::set<std::string, std::less<>>& unparsed = PerGame<Unparsed>().keys;
  for (const Member* member : StoredMembers(*entity.type)) {
    const std::string key = GetFieldKey(entityId, *entity.type, member->name);
    WriteValue(key, *member->type, member->Get(entity.address));
    if (!unparsed.empty()) unparsed.erase(key);
  }
  PrefsProvider::Save();
}

void PrefsMapper::LoadMembers(const AnyObject& entity, std::string_view entityId) {
  if (PerGame<HeldBack>().typeNames.contains(entity.type->name)) return;
  const std::string id(entityId);  // the view may be of a member that is about to be loaded
  for (const Member* member : StoredMembers(*entity.type)) {
    const std::string key = GetFieldKey(id, *entity.type, member->name);
    if (!PrefsProvider::HasKey(key)) continue;
    std::any value;
    try {
      value = ReadValue(key, *member->type);
    } catch (const std::invalid_argument& failure) {
      KeepDefault(key, failure);
      continue;
    } catch (const std::out_of_range& failure) {
      KeepDefault(key, failure);
      continue;
    }
    if (member->isNeverNegative) RaiseToZero(key, value);
    if (member->highestRow) LowerToRow(key, value, member->highestRow(id));
    // Written back at once, or each later day would find the same date ahead of it again.
    if (StoredDates::Limit(member->dateRule, value, key)) {
      WriteValue(key, *member->type, value);
      PrefsProvider::Save();
    }
    member->Set(entity.address, std::move(value));
  }
}

bool PrefsMapper::HasAnyKey(const std::vector<std::string>& keys) {
  return std::ranges::any_of(keys, PrefsProvider::HasKey);
}

bool PrefsMapper::IsUnreadableKey(const std::string& key) {
  return PerGame<Unparsed>().keys.contains(key) || PrefsProvider::WasLeftOut(key);
}

void PrefsMapper::DeleteKeys(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) PrefsProvider::DeleteKey(key);
  PrefsProvider::Save();
}

}  // namespace lf
