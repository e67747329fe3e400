/*
 * Passes store calls to EnginePrefs and keeps no state of its own. Booleans go through this
 * class's integer calls, so a boolean and an integer under one key are the same entry, and the
 * later set wins.
 */
#include "persistence/PlatformPrefsProvider.h"

#include "engine/core/EnginePrefs.h"

namespace lf {

void PlatformPrefsProvider::SetString(const std::string& key, const std::string& value) {
  EnginePrefs::SetString(key, value);
}
std::string PlatformPrefsProvider::GetString(const std::string& key, const std::string& defaultValue) {
  return EnginePrefs::GetString(key, defaultValue);
}
void PlatformPrefsProvider::SetInt(const std::string& key, int value) { EnginePrefs::SetInt(key, value); }
int PlatformPrefsProvider::GetInt(const std::string& key, int defaultValue) {
  return EnginePrefs::GetInt(key, defaultValue);
}
void PlatformPrefsProvider::SetFloat(const std::string& key, float value) { EnginePrefs::SetFloat(key, value); }
float PlatformPrefsProvider::GetFloat(const std::string& key, float defaultValue) {
  return EnginePrefs::GetFloat(key, defaultValue);
}
void PlatformPrefsProvider::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
bool PlatformPrefsProvider::GetBool(const std::string& key, bool defaultValue) {
  // The default makes the same trip as a stored value: true goes in as 1 and compares equal to 1.
  // A stored 2 reads as false.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}
bool PlatformPrefsProvider::HasKey(const std::string& key) { return EnginePrefs::HasKey(key); }
void PlatformPrefsProvider::DeleteKey(const std::string& key) { EnginePrefs::DeleteKey(key); }
void PlatformPrefsProvider::DeleteAll() { EnginePrefs::DeleteAll(); }
void PlatformPrefsProvider::Save() { EnginePrefs::Save(); }
// Nothing, rather than an empty list, so that a caller can tell "cannot be listed" from "holds no
// entries".
std::optional<PrefEntries> PlatformPrefsProvider::GetAllKeysAndValues() { return std::nullopt; }

}  // namespace lf
