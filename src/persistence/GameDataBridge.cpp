/*
 * Passes typed reads and writes to the platform's preference store and notes each key under its
 * kind on the way. GetSnapShot walks those key lists and asks the store for each value. The
 * snapshot travels as JSON in Base64; ConvertBaseToSnapshot decodes it, and ApplySnapShot stores
 * it through the same setters, so the keys are listed on the receiving side too.
 */
#include "persistence/GameDataBridge.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/BoundedJson.h"
#include "engine/core/PerGame.h"
#include "engine/core/Strings.h"
#include "foundation/Utility.h"
#include "persistence/LocalPrefs.h"
#include "persistence/PlatformPrefsProvider.h"
#include "persistence/SaveData.h"

namespace lf {

// The member names are the JSON names, so renaming one makes snapshots already exported
// unreadable: get throws when any of the six is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameDataBridge::SnapShotData, TimeStamp, VersionCode, intData, stringData, floatData,
                                   boolData)

namespace {

using KeyType = GameDataBridge::KeyType;

constexpr const char* kVersionKey = "PP_SnapShotVersionCode";

struct BridgeState {
  PlatformPrefsProvider store;
  std::map<KeyType, std::vector<std::string>> keys = {
      {KeyType::Int, {}}, {KeyType::String, {}}, {KeyType::Float, {}}, {KeyType::Bool, {}}};
  Event<> onApplySnapShot;
};

IPrefsProvider& Store() { return PerGame<BridgeState>().store; }

// Lists the key before the store is asked, so that reading a key lists it just as writing does.
IPrefsProvider& Touch(const std::string& key, KeyType type) {
  GameDataBridge::UpdateKeyList(key, type);
  return Store();
}

}  // namespace

int GameDataBridge::DataGroup::GetInt(const std::string& key, int defaultValue) const {
  return GameDataBridge::GetInt(CombineGroupKey(key), defaultValue);
}
float GameDataBridge::DataGroup::GetFloat(const std::string& key, float defaultValue) const {
  return GameDataBridge::GetFloat(CombineGroupKey(key), defaultValue);
}
bool GameDataBridge::DataGroup::GetBool(const std::string& key, bool defaultValue) const {
  return GameDataBridge::GetBool(CombineGroupKey(key), defaultValue);
}
std::string GameDataBridge::DataGroup::GetString(const std::string& key, const std::string& defaultValue) const {
  return GameDataBridge::GetString(CombineGroupKey(key), defaultValue);
}
void GameDataBridge::DataGroup::SetInt(const std::string& key, int value) const {
  GameDataBridge::SetInt(CombineGroupKey(key), value);
}
void GameDataBridge::DataGroup::SetFloat(const std::string& key, float value) const {
  GameDataBridge::SetFloat(CombineGroupKey(key), value);
}
void GameDataBridge::DataGroup::SetBool(const std::string& key, bool value) const {
  GameDataBridge::SetBool(CombineGroupKey(key), value);
}
void GameDataBridge::DataGroup::SetString(const std::string& key, const std::string& value) const {
  GameDataBridge::SetString(CombineGroupKey(key), value);
}

int GameDataBridge::GetInt(const std::string& key, int defaultValue) {
  return Touch(key, KeyType::Int).GetInt(key, defaultValue);
}
float GameDataBridge::GetFloat(const std::string& key, float defaultValue) {
  return Touch(key, KeyType::Float).GetFloat(key, defaultValue);
}
bool GameDataBridge::GetBool(const std::string& key, bool defaultValue) {
  return Touch(key, KeyType::Bool).GetBool(key, defaultValue);
}
std::string GameDataBridge::GetString(const std::string& key, const std::string& defaultValue) {
  return Touch(key, KeyType::String).GetString(key, defaultValue);
}
void GameDataBridge::SetInt(const std::string& key, int value) { Touch(key, KeyType::Int).SetInt(key, value); }
void GameDataBridge::SetFloat(const std::string& key, float value) { Touch(key, KeyType::Float).SetFloat(key, value); }
void GameDataBridge::SetBool(const std::string& key, bool value) { Touch(key, KeyType::Bool).SetBool(key, value); }
void GameDataBridge::SetString(const std::string& key, const std::string& value) {
  Touch(key, KeyType::String).SetString(key, value);
}

void GameDataBridge::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void GameDataBridge::DeleteKey(const std::string& groupName, const std::string& key) {
  DeleteKey(DataGroup{groupName}.CombineGroupKey(key));
}
void GameDataBridge::DeleteAll() { Store().DeleteAll(); }

GameDataBridge::DataGroup GameDataBridge::Group(const std::vector<std::string>& groupNames) {
  // Group({"a", "b"}) with key "c" names the same value as Group({"a"}) with key "b/c", since the
  // path is plain text.
  return {Strings::Join(groupNames, "/")};
}

// Refers to the live list: touching a new key of this kind while looping over it can move its
// elements, so such a loop needs a copy.
const std::vector<std::string>& GameDataBridge::AllKeys(KeyType type) { return PerGame<BridgeState>().keys.at(type); }

void GameDataBridge::UpdateKeyList(const std::string& key, KeyType type) {
  auto& lists = PerGame<BridgeState>().keys;
  const auto list = lists.find(type);
  // The search keeps each key once in its list; a key used with two kinds is in both lists.
  if (list != lists.end() && std::ranges::count(list->second, key) == 0) list->second.push_back(key);
}

GameDataBridge::SnapShotData GameDataBridge::GetSnapShot() {
  SnapShotData snapshot;
  // Reading the version lists its key as an Int, so it is also copied into intData below: version
  // 7 appears in both places.
  snapshot.VersionCode = GetInt(kVersionKey, 0);
  // The fallbacks here are the kind's zero value, not the default that a caller gave: a key that
  // was only read with GetInt(key, 3) and is not stored goes out as 0.
  for (const auto& key : AllKeys(KeyType::Bool)) snapshot.boolData[key] = Store().GetBool(key, false);
  for (const auto& key : AllKeys(KeyType::Float)) snapshot.floatData[key] = Store().GetFloat(key, 0.f);
  for (const auto& key : AllKeys(KeyType::Int)) snapshot.intData[key] = Store().GetInt(key, 0);
  for (const auto& key : AllKeys(KeyType::String)) snapshot.stringData[key] = Store().GetString(key, "");
  return snapshot;
}

std::string GameDataBridge::ConverSnapShotToBase64(const SnapShotData& snapshot) {
  return Utility::Base64Encode(nlohmann::json(snapshot).dump());
}

GameDataBridge::ReturnResult GameDataBridge::verifySnapShot(const std::string& base64Snapshot) {
  try {
    return {0, Utility::Base64Decode(base64Snapshot)};
  } catch (const std::exception&) {
    return {-1, "Base64 Decode faild"};
  }
}

std::optional<GameDataBridge::SnapShotData> GameDataBridge::ConvertBaseToSnapshot(const std::string& base64Snapshot) {
  // One handler serves all stages: bad Base64 and a missing or mistyped member both throw. The
  // outer object and the maps inside it are the two levels allowed.
  try {
    // A snapshot comes from the cloud: four maps of plain values, as large as a save can be.
    return BoundedJson::Parse(Utility::Base64Decode(base64Snapshot),
                              {.maxBytes = LocalPrefs::kMaxFileSize, .maxDepth = 2, .maxValues = SaveJson::kMaxValues})
        .get<SnapShotData>();
  } catch (const std::exception& failure) {
    Log::Error("Save Data Verify faild: {}", failure.what());
    return std::nullopt;
  }
}

void GameDataBridge::ApplySnapShot(const SnapShotData& snapshot) {
  // Merges: a key that the snapshot lacks keeps its present value.
  for (const auto& [key, value] : snapshot.intData) SetInt(key, value);
  for (const auto& [key, value] : snapshot.floatData) SetFloat(key, value);
  for (const auto& [key, value] : snapshot.stringData) SetString(key, value);
  for (const auto& [key, value] : snapshot.boolData) SetBool(key, value);
  // Comes after the Int values, so the VersionCode member wins over the copy of it in intData.
  UpdateSnapshotVersionCoed(snapshot.VersionCode);
  // Last, so that listeners find the new values and version in the store.
  OnApplySnapShot().Invoke();
}

void GameDataBridge::UpdateSnapshotVersionCoed(int versionCode) { SetInt(kVersionKey, versionCode); }

Event<>& GameDataBridge::OnApplySnapShot() { return PerGame<BridgeState>().onApplySnapShot; }

}  // namespace lf
