// Saves and loads records ("entities") member by member. Include it in .cpp files only.
//
//   struct StoneStatus {
//     std::string id;
//     int currentLevel = 0;
//     static void Describe(Type<StoneStatus>& t) {
//       t.EntityId("id", &StoneStatus::id).Stored("currentLevel", &StoneStatus::currentLevel);
//     }
//   };
//
//   StoneStatus stone = PrefsMapper::Load<StoneStatus>("Ember");  // its defaults, if it was never saved
//   ++stone.currentLevel;
//   PrefsMapper::Save(stone);  // "__entity.StoneStatus.Ember.currentLevel", and the file is written
//
// A type without an id has one record, so a manager can be its own: `PrefsMapper::Load(*this)`. The names of the type
// and its members are part of the keys: renaming one loses what players have saved under it. A subclass is stored under
// its own name and must be in a RegisterTypes. PrefsFieldHandlers.h lists the member types that can be stored.
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Type.h"

namespace lf {

class PrefsMapper {
 public:
  static constexpr std::string_view kEntityKeyPrefix = "__entity";
  static constexpr std::string_view kSingleEntityId = "__single";

  template <class T>
  static void Save(const T& entity) {
    SaveMembers(AnyObject::Of(entity));
  }

  // A member that has no key keeps its value. So does a list that was saved empty.
  template <detail::IsDescribed... T>
  static void Load(T&... entities)
    requires(sizeof...(T) > 0)
  {
    (Load(entities, GetEntityId(AnyObject::Of(entities))), ...);
  }
  // Takes the members stored under another id.
  template <class T>
  static void Load(T& entity, std::string_view entityId) {
    LoadMembers(AnyObject::Of(entity), entityId);
  }
  template <class T>
  [[nodiscard]] static T Load() {
    T entity{};
    Load(entity);
    return entity;
  }
  template <class T>
  [[nodiscard]] static T Load(std::string_view entityId) {
    T entity{};
    Load(entity, entityId);
    SetEntityId(AnyObject::Of(entity), entityId);
    return entity;
  }

  // For the records of a type that could not be read, such as those of a manager whose start failed: while the type is
  // held back, loading one leaves its members as they are and saving one leaves what the file holds for it, to be read
  // again at the next start.
  static void HoldBack(std::string_view typeName, bool isHeld);
  // Whether the records of any type are held back in this game. While they are, nothing is claimed: a claim's prize or
  // its mark could be kept without the other.
  static bool IsAnyHeldBack();

  // Whether any of its members has a key.
  template <class T>
  static bool Exists(std::string_view entityId) {
    return HasAnyKey(GetEntityKeys(TypeOf<T>(), entityId));
  }
  template <class T>
  static bool ExistsSingle() {
    return Exists<T>(kSingleEntityId);
  }
  template <class T>
  static bool HasKey(const T& entity, std::string_view member) {
    return HasAnyKey({GetFieldKey(entity, member)});
  }
  // Whether the member's stored value was there but could not be read, by the save's load or by its handler, so that
  // the member holds its default and not what the player had. False again once a value is saved under it.
  template <class T>
  static bool IsUnreadable(const T& entity, std::string_view member) {
    return IsUnreadableKey(GetFieldKey(entity, member));
  }

  // Each of these saves the store too.
  template <detail::IsDescribed T>
  static void Delete(const T& entity) {
    const AnyObject object = AnyObject::Of(entity);
    DeleteKeys(GetEntityKeys(*object.type, GetEntityId(object)));
  }
  template <class T>
  static void Delete(std::string_view entityId) {
    DeleteKeys(GetEntityKeys(TypeOf<T>(), entityId));
  }
  template <class T>
  static void DeleteSingle() {
    Delete<T>(kSingleEntityId);
  }
  template <class T>
  static void Delete(const T& entity, std::string_view member) {
    DeleteKeys({GetFieldKey(entity, member)});
  }

 private:
  template <class T>
  static std::string GetFieldKey(const T& entity, std::string_view member) {
    return GetFieldKey(GetEntityId(AnyObject::Of(entity)), TypeOf<T>(), member);
  }

  static std::string GetEntityId(const AnyObject& entity);
  static void SetEntityId(const AnyObject& entity, std::string_view entityId);
  static std::string GetFieldKey(std::string_view entityId, const TypeInfo& type, std::string_view member);
  static std::vector<std::string> GetEntityKeys(const TypeInfo& type, std::string_view entityId);

  static void SaveMembers(const AnyObject& entity);
  static void LoadMembers(const AnyObject& entity, std::string_view entityId);
  static bool HasAnyKey(const std::vector<std::string>& keys);
  static bool IsUnreadableKey(const std::string& key);
  static void DeleteKeys(const std::vector<std::string>& keys);
};

}  // namespace lf
