/*
 * Keeps one table of keyed values in insertion order, with an index from key to position for
 * lookups. Each entry also carries its key and value as ready JSON text, made when it is added or
 * changed, so that writing a table only joins strings. The parallel arrays `keys` and `values` are
 * an image of the entries for serialization: loading fills the entries from them, and
 * OnBeforeSerialize brings them up to date. Whatever changes or moves an entry must therefore keep
 * its position, its text and its isInImage flag right.
 */
#include "persistence/Prefs.h"

#include <algorithm>
#include <stdexcept>

#include "persistence/SaveData.h"

namespace lf {

template <class T>
void Prefs<T>::OnBeforeSerialize() {
  keys.resize(entries.size());
  values.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Marks the entry as copied and skips it if it already was, so only changed or moved entries
    // cost a copy.
    if (std::exchange(entries[i].isInImage, true)) continue;
    keys[i] = entries[i].key;
    values[i] = entries[i].value;
  }
}

template <class T>
void Prefs<T>::OnAfterDeserialize() {
  // Checked before the clearing, so a mismatch leaves the entries as they were. A duplicate key
  // throws later, from Add, when the entries before it are already in.
  if (keys.size() != values.size()) throw std::invalid_argument("A table's keys and values differ in number");
  entries.clear();
  positions.clear();
  for (std::size_t i = 0; i < keys.size(); ++i) Add(keys[i], values[i]);
}

template <class T>
void Prefs<T>::WriteJson(std::string& out) {
  OnBeforeSerialize();
  const auto appendAll = [&](std::string Entry::*piece) {
    for (const Entry& entry : entries) out.append(entry.*piece).push_back(',');
    // Drops the last comma. Without the check, an empty table would lose its opening bracket
    // instead of giving {"keys":[],"values":[]}.
    if (!entries.empty()) out.pop_back();
  };
  out += R"({"keys":[)";
  appendAll(&Entry::keyJson);
  out += R"(],"values":[)";
  appendAll(&Entry::valueJson);
  out += "]}";
}

// Reads the image, not the entries, so it shows changes only after the next OnBeforeSerialize. An
// index out of range throws.
template <class T>
Pref<T> Prefs<T>::operator[](int index) const {
  return {keys.at(index), values.at(index)};
}

template <class T>
const T& Prefs<T>::operator[](const std::string& key) const {
  if (const T* value = TryGetValue(key)) return *value;
  throw std::out_of_range("No preference has the key " + key);
}

// The pointer leads into `entries`: adding or removing a key can leave it dangling.
template <class T>
const T* Prefs<T>::TryGetValue(const std::string& key) const {
  const auto found = positions.find(key);
  return found == positions.end() ? nullptr : &entries[found->second].value;
}

template <class T>
T Prefs<T>::GetPref(const std::string& key, const T& defaultValue) const {
  const T* value = TryGetValue(key);
  return value ? *value : defaultValue;
}

template <class T>
T Prefs<T>::SetPref(const std::string& key, const T& value) {
  T stored = value;  // `value` may live in `entries`, which Add can move
  const auto found = positions.find(key);
  if (found == positions.end()) {
    // An equal value falls through both branches and keeps its text and its place in the image.
    Add(key, stored);
  } else if (Entry& entry = entries[found->second]; entry.value != stored) {
    entry.value = stored;
    entry.valueJson = SaveJson::Write(stored);
    entry.isInImage = false;
  }
  return stored;
}

template <class T>
void Prefs<T>::Add(const std::string& key, const T& value) {
  if (ContainsKey(key)) throw std::invalid_argument("A table already has the key " + key);
  entries.push_back({key, value, SaveJson::WriteKey(key), SaveJson::Write(value)});
  positions.emplace(entries.back().key, entries.size() - 1);
}

template <class T>
bool Prefs<T>::ContainsValue(const T& value) const {
  return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.value == value; });
}

template <class T>
std::any Prefs<T>::SetPref(const std::string& key, const std::any& value) {
  return SetPref(key, std::any_cast<const T&>(value));
}

template <class T>
std::any Prefs<T>::GetPref(const std::string& key, const std::any& defaultValue) const {
  const T* value = TryGetValue(key);
  return value ? std::any(*value) : defaultValue;
}

template <class T>
bool Prefs<T>::ContainsValue(const std::any& value) const {
  const T* typed = std::any_cast<T>(&value);
  return typed && ContainsValue(*typed);
}

template <class T>
std::string Prefs<T>::ChangeKey(const std::string& oldKey, const std::string& newKey) {
  // The new key is added first, so a name already taken throws while the old entry is still there.
  // The renamed entry moves to the end of the order.
  const T* value = TryGetValue(oldKey);
  if (!value || oldKey == newKey) return oldKey;
  Add(newKey, *value);
  RemoveKey(oldKey);
  return newKey;
}

template <class T>
std::optional<std::string> Prefs<T>::KeyByValue(const std::any& value) const {
  const auto found = KeysByValue(value);
  return found.empty() ? std::nullopt : std::optional(found.front());
}

template <class T>
std::vector<std::string> Prefs<T>::KeysByValue(const std::any& value) const {
  // Throws on a value of another type, where ContainsValue answers false.
  const T& typed = std::any_cast<const T&>(value);
  std::vector<std::string> found;
  for (const Entry& entry : entries) {
    if (entry.value == typed) found.push_back(entry.key);
  }
  return found;
}

template <class T>
bool Prefs<T>::RemoveKey(const std::string& key) {
  const auto removed = positions.extract(key);
  if (!removed) return false;
  entries.erase(entries.begin() + removed.mapped());
  // Every later entry has moved down by one. With a, b, c at 0, 1, 2, removing b puts c at 1: its
  // position must follow, and its cleared flag makes the next image overwrite b in slot 1.
  for (std::size_t i = removed.mapped(); i < entries.size(); ++i) {
    positions[entries[i].key] = i;
    entries[i].isInImage = false;
  }
  return true;
}

template <class T>
void Prefs<T>::RemoveKeys(std::span<const std::string> keysToRemove) {
  for (const std::string& key : keysToRemove) RemoveKey(key);
}

template <class T>
std::optional<std::vector<std::string>> Prefs<T>::AllKeys(std::type_index type) const {
  if (type != ElementType()) return std::nullopt;
  std::vector<std::string> all;
  for (const Entry& entry : entries) all.push_back(entry.key);
  return all;
}

template <class T>
std::optional<std::vector<std::any>> Prefs<T>::AllValues(std::type_index type) const {
  if (type != ElementType()) return std::nullopt;
  std::vector<std::any> all;
  for (const Entry& entry : entries) all.emplace_back(entry.value);
  return all;
}

template <class T>
void Prefs<T>::ClearAll() {
  *this = {};
}

// The member bodies are visible only here, so other files can link only against the types listed;
// a table of a new type needs its own line.
template class Prefs<bool>;
template class Prefs<int>;
template class Prefs<float>;
template class Prefs<Vec2>;
template class Prefs<Vec3>;
template class Prefs<Vec4>;
template class Prefs<std::string>;

}  // namespace lf
