// Typed reads of members that are known only by their description.
#pragma once

#include <utility>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace lf::ReflectionUtility {

// False, and `value` stays as it is, when the member is no T.
template <class T>
bool TryGetValue(const Member& memberInfo, const AnyObject& forObject, T& value) {
  if (memberInfo.type->id != typeid(T)) return false;
  memberInfo.GetRaw(forObject.address, &value);
  return true;
}

template <class T>
std::pair<bool, T> TryGetValue(const Member& memberInfo, const AnyObject& forObject) {
  T value{};
  const bool isRead = TryGetValue(memberInfo, forObject, value);
  return {isRead, std::move(value)};
}

template <class T>
T GetValue(const Member& memberInfo, const AnyObject& forObject) {
  auto [isRead, value] = TryGetValue<T>(memberInfo, forObject);
  if (!isRead) Throw<std::logic_error>("Reading the member {} as another type is not implemented", memberInfo.name);
  return value;
}

// The members that carry a mark, such as &Member::isStored.
inline std::vector<const Member*> FilterWithAttribute(const std::vector<Member>& target, bool Member::*attribute) {
  std::vector<const Member*> marked;
  for (const Member& member : target) {
    if (member.*attribute) marked.push_back(&member);
  }
  return marked;
}

inline const ValueType& GetMemberInfoType(const Member& memberInfo) { return *memberInfo.type; }

}  // namespace lf::ReflectionUtility
