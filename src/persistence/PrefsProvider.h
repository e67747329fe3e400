// The front through which all player state is read and written. Each call goes to the store installed at that moment:
// the save file once start-up has installed LocalPrefsProvider, the engine's plain preferences until then.
#pragma once

#include <memory>

#include "persistence/IPrefsProvider.h"

namespace lf {

class PrefsProvider {
 public:
  static IPrefsProvider& Provider();
  // Null goes back to the engine's preferences.
  static void Provider(std::shared_ptr<IPrefsProvider> provider);
  // Refuses null.
  static void SetProvider(std::shared_ptr<IPrefsProvider> prefsProvider);

  static void SetString(const std::string& key, const std::string& value) { Provider().SetString(key, value); }
  static std::string GetString(const std::string& key, const std::string& defaultValue = {}) {
    return Provider().GetString(key, defaultValue);
  }
  static void SetInt(const std::string& key, int value) { Provider().SetInt(key, value); }
  static int GetInt(const std::string& key, int defaultValue) { return Provider().GetInt(key, defaultValue); }
  static void SetFloat(const std::string& key, float value) { Provider().SetFloat(key, value); }
  static float GetFloat(const std::string& key, float defaultValue) { return Provider().GetFloat(key, defaultValue); }
  static void SetBool(const std::string& key, bool value) { Provider().SetBool(key, value); }
  static bool GetBool(const std::string& key, bool defaultValue) { return Provider().GetBool(key, defaultValue); }

  static bool HasKey(const std::string& key) { return Provider().HasKey(key); }
  static void DeleteKey(const std::string& key) { Provider().DeleteKey(key); }
  static void DeleteAll() { Provider().DeleteAll(); }
  static void Save() { Provider().Save(); }
  static std::optional<PrefEntries> GetAllKeysAndValues() { return Provider().GetAllKeysAndValues(); }
  static bool WasLeftOut(const std::string& key) { return Provider().WasLeftOut(key); }
};

}  // namespace lf
