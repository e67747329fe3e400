/*
 * Passes each store call straight to the static LocalPrefs and keeps no state, so all instances
 * share one set of tables. Setters change memory only and drop the value that LocalPrefs returns;
 * a change reaches the disk with a later write, such as the one Save asks for.
 */
#include "persistence/LocalPrefsProvider.h"

#include "persistence/LocalPrefs.h"

namespace lf {

void LocalPrefsProvider::SetString(const std::string& key, const std::string& value) {
  LocalPrefs::SetString(key, value);
}
std::string LocalPrefsProvider::GetString(const std::string& key, const std::string& defaultValue) {
  return LocalPrefs::GetString(key, defaultValue);
}
void LocalPrefsProvider::SetInt(const std::string& key, int value) { LocalPrefs::SetInt(key, value); }
int LocalPrefsProvider::GetInt(const std::string& key, int defaultValue) {
  return LocalPrefs::GetInt(key, defaultValue);
}
void LocalPrefsProvider::SetFloat(const std::string& key, float value) { LocalPrefs::SetFloat(key, value); }
// Looks in the float table alone: after SetInt("x", 5) this still gives the default unless a float
// was set under "x" too.
float LocalPrefsProvider::GetFloat(const std::string& key, float defaultValue) {
  return LocalPrefs::GetFloat(key, defaultValue);
}
void LocalPrefsProvider::SetBool(const std::string& key, bool value) { LocalPrefs::SetBool(key, value); }
bool LocalPrefsProvider::GetBool(const std::string& key, bool defaultValue) {
  return LocalPrefs::GetBool(key, defaultValue);
}
bool LocalPrefsProvider::HasKey(const std::string& key) { return LocalPrefs::HasKey(key); }
void LocalPrefsProvider::DeleteKey(const std::string& key) { LocalPrefs::RemoveKey(key); }
void LocalPrefsProvider::DeleteAll() { LocalPrefs::ClearAll(); }
// Returns before anything is written, so a caller can't learn here whether the write worked.
void LocalPrefsProvider::Save() { LocalPrefs::RequestSave(); }
std::optional<PrefEntries> LocalPrefsProvider::GetAllKeysAndValues() { return LocalPrefs::AllKeysAndValues(); }
bool LocalPrefsProvider::WasLeftOut(const std::string& key) { return LocalPrefs::WasLeftOut(key); }

}  // namespace lf
