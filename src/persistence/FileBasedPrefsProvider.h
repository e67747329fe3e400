// A store in a plain JSON file of its own, "saveData.data". The game does not install it.
#pragma once

#include "engine/scene/Component.h"
#include "persistence/IPrefsProvider.h"

namespace lf {

class FileBasedPrefsProvider : public IPrefsProvider {
 public:
  void SetString(const std::string& key, const std::string& value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  void SetInt(const std::string& key, int value) override;
  int GetInt(const std::string& key, int defaultValue) override;
  void SetFloat(const std::string& key, float value) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  void SetBool(const std::string& key, bool value) override;
  bool GetBool(const std::string& key, bool defaultValue) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Save() override;
  std::optional<PrefEntries> GetAllKeysAndValues() override;
};

// Saves that store when the application pauses, changes focus or quits. The first one made outlives scene loads; later
// ones destroy themselves.
class FileBasedPrefsQuitListener : public Component {
 public:
  static Ref<FileBasedPrefsQuitListener> Instance();

 protected:
  void OnCreated() override;
  void OnAppPause(bool isPaused) override;
  void OnAppFocus(bool hasFocus) override;
  void OnAppQuit() override;
};

}  // namespace lf
