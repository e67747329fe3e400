// The store that the game runs on: the tables of the encrypted save file. Each kind of value has its own table.
#pragma once

#include "persistence/IPrefsProvider.h"

namespace lf {

class LocalPrefsProvider : public IPrefsProvider {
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
  bool WasLeftOut(const std::string& key) override;
};

}  // namespace lf
