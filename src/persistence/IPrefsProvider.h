// The operations of a preference store. Game code reaches the installed store through PrefsProvider.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lf {

using PrefValue = std::variant<int, float, bool, std::string>;
using PrefEntries = std::vector<std::pair<std::string, PrefValue>>;  // in the store's order, each key once

class IPrefsProvider {
 public:
  virtual ~IPrefsProvider() = default;

  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;

  // These three act on values of every kind.
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  // Makes everything set so far durable, at the latest with the write at the frame's end; the setters change memory
  // only.
  virtual void Save() = 0;

  // Nothing when the store cannot list itself.
  virtual std::optional<PrefEntries> GetAllKeysAndValues() = 0;
  // Whether the store's last load found a bad value under the key and left it out, so that the key is missing although
  // the player had a value there.
  virtual bool WasLeftOut(const std::string& /*key*/) { return false; }
};

}  // namespace lf
