// Typed values in the engine's plain preferences, outside the save file. It remembers the keys that it has touched, so
// that their values can be exported as a snapshot and applied elsewhere.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace lf {

class GameDataBridge {
 public:
  enum class KeyType { Int = 0, String = 1, Float = 2, Bool = 3 };

  // Keys under a common path: the group "a/b" stores "c" as "a/b/c".
  struct DataGroup {
    std::string groupName;

    std::string CombineGroupKey(const std::string& key) const { return groupName + "/" + key; }
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    bool GetBool(const std::string& key, bool defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetInt(const std::string& key, int value) const;
    void SetFloat(const std::string& key, float value) const;
    void SetBool(const std::string& key, bool value) const;
    void SetString(const std::string& key, const std::string& value) const;
  };

  struct SnapShotData {
    int TimeStamp = 0;
    int VersionCode = 0;
    std::map<std::string, int> intData;
    std::map<std::string, std::string> stringData;
    std::map<std::string, float> floatData;
    std::map<std::string, bool> boolData;
  };

  struct ReturnResult {
    int ReturnCode = 0;
    std::string ReturnMsg = "Success";
  };

  static int GetInt(const std::string& key, int defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);
  static bool GetBool(const std::string& key, bool defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetBool(const std::string& key, bool value);
  static void SetString(const std::string& key, const std::string& value);

  static void DeleteKey(const std::string& key);
  static void DeleteKey(const std::string& groupName, const std::string& key);
  // Empties the engine's preferences, other people's keys included.
  static void DeleteAll();

  static DataGroup Group(const std::vector<std::string>& groupNames);

  // The keys of one kind touched since the game started, oldest first. Deleting a key does not unlist it.
  static const std::vector<std::string>& AllKeys(KeyType type);
  static void UpdateKeyList(const std::string& key, KeyType type);

  static SnapShotData GetSnapShot();
  static std::string ConverSnapShotToBase64(const SnapShotData& snapshot);
  // On success the message is the decoded JSON.
  static ReturnResult verifySnapShot(const std::string& base64Snapshot);
  // Nothing, with an error logged, for a text that is no snapshot.
  static std::optional<SnapShotData> ConvertBaseToSnapshot(const std::string& base64Snapshot);
  static void ApplySnapShot(const SnapShotData& snapshot);
  static void UpdateSnapshotVersionCoed(int versionCode);
  static Event<>& OnApplySnapShot();
};

}  // namespace lf
