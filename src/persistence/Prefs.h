// The typed tables of the save file: keys to values of one type, in insertion order.
#pragma once

#include <any>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

// A table with its element type erased. A value of the wrong type throws std::bad_any_cast, except in ContainsValue.
class IPrefs {
 public:
  virtual ~IPrefs() = default;

  virtual std::type_index ElementType() const = 0;
  virtual int Length() const = 0;  // entries as last written or read
  virtual int Count() const = 0;   // entries now
  virtual std::any SetPref(const std::string& key, const std::any& value) = 0;
  virtual std::any GetPref(const std::string& key, const std::any& defaultValue) const = 0;
  virtual bool ContainsKey(const std::string& key) const = 0;
  virtual bool ContainsValue(const std::any& value) const = 0;
  // Gives the key that the value has afterwards. Throws, changing nothing, when another entry has the new key.
  virtual std::string ChangeKey(const std::string& oldKey, const std::string& newKey) = 0;
  virtual std::optional<std::string> KeyByValue(const std::any& value) const = 0;
  virtual std::vector<std::string> KeysByValue(const std::any& value) const = 0;
  virtual bool RemoveKey(const std::string& key) = 0;
  virtual void RemoveKeys(std::span<const std::string> keysToRemove) = 0;
  // Nothing unless asked with the table's own element type.
  virtual std::optional<std::vector<std::string>> AllKeys(std::type_index type) const = 0;
  virtual std::optional<std::vector<std::any>> AllValues(std::type_index type) const = 0;
  virtual void ClearAll() = 0;
};

template <class T>
struct Pref {
  std::string name;
  T value;
};

template <class T>
class Prefs final : public IPrefs {
 public:
  // The file image. It follows the live entries at OnBeforeSerialize and replaces them at OnAfterDeserialize.
  std::vector<std::string> keys;
  std::vector<T> values;

  void OnBeforeSerialize();
  // Throws when the arrays differ in length or repeat a key.
  void OnAfterDeserialize();
  // Appends {"keys":[...],"values":[...]}.
  void WriteJson(std::string& out);

  Pref<T> operator[](int index) const;                // from the file image
  const T& operator[](const std::string& key) const;  // throws when absent
  const T* TryGetValue(const std::string& key) const;
  T GetPref(const std::string& key, const T& defaultValue) const;
  T SetPref(const std::string& key, const T& value);
  void Add(const std::string& key, const T& value);  // throws when present
  void Remove(const std::string& key) { RemoveKey(key); }
  bool ContainsValue(const T& value) const;

  std::type_index ElementType() const override { return typeid(T); }
  int Length() const override { return static_cast<int>(keys.size()); }
  int Count() const override { return static_cast<int>(entries.size()); }
  std::any SetPref(const std::string& key, const std::any& value) override;
  std::any GetPref(const std::string& key, const std::any& defaultValue) const override;
  bool ContainsKey(const std::string& key) const override { return positions.contains(key); }
  bool ContainsValue(const std::any& value) const override;
  std::string ChangeKey(const std::string& oldKey, const std::string& newKey) override;
  std::optional<std::string> KeyByValue(const std::any& value) const override;
  std::vector<std::string> KeysByValue(const std::any& value) const override;
  bool RemoveKey(const std::string& key) override;
  void RemoveKeys(std::span<const std::string> keysToRemove) override;
  std::optional<std::vector<std::string>> AllKeys(std::type_index type) const override;
  std::optional<std::vector<std::any>> AllValues(std::type_index type) const override;
  void ClearAll() override;

 private:
  // Every monster kill rewrites the file, so an entry keeps its JSON and a save only strings the pieces together.
  struct Entry {
    std::string key;
    T value;
    std::string keyJson;
    std::string valueJson;
    bool isInImage = false;
  };

  std::vector<Entry> entries;
  std::unordered_map<std::string, std::size_t> positions;
};

using PrefsBool = Prefs<bool>;
using PrefsInt = Prefs<int>;
using PrefsFloat = Prefs<float>;
using PrefsVector2 = Prefs<Vec2>;
using PrefsVector3 = Prefs<Vec3>;
using PrefsVector4 = Prefs<Vec4>;
using PrefsString = Prefs<std::string>;

extern template class Prefs<bool>;
extern template class Prefs<int>;
extern template class Prefs<float>;
extern template class Prefs<Vec2>;
extern template class Prefs<Vec3>;
extern template class Prefs<Vec4>;
extern template class Prefs<std::string>;

}  // namespace lf
