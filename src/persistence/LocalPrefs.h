// The player's save: seven typed tables, read from one encrypted file on first use and written back whole at every
// save. Game code goes through PrefsProvider and PrefsMapper; only the cloud copy deals with the file itself.
//
// The file is replaced in one step, so it always holds a complete save, and the save that it replaces is kept beside it
// as the last good one. A file that cannot be read whole is never half taken: the last good one is loaded in its
// place, and the damaged one is kept beside them, under a numbered name, before anything replaces it.
//
// Saves asked for during a frame are one write at the frame's end, holding all that the frame changed: a prize and the
// mark that it was taken land together or not at all. Quitting, pausing, a focus change and a reload write at once.
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "persistence/IPrefsProvider.h"
#include "persistence/SaveData.h"

namespace lf {

class LocalPrefs {
 public:
  static constexpr std::string_view kFileName = "PlayerData_OB.bin";
  // Larger files are refused unread; the cloud copy has the same bound.
  static constexpr std::size_t kMaxFileSize = 256 << 20;
  // A write that failed is tried again after 1, 2, 4 ... frames, and never more than this many frames apart.
  static constexpr int kMaxRetryFrames = 60;

  // What the last load had to do in place of reading the file as it was.
  enum class Recovery {
    None,
    Restored,  // the file could not be read whole, and the last good one was loaded
    Mended,    // bad values were left out, as neither file was sound, and their records read their defaults
    Lost,      // neither file could be read, so the game starts a new player
  };

  static SaveData& Data();
  static std::string FilesPath();  // the folder
  static std::string FilePath();

  // Takes over the file's tables, or the last good file's when the file is damaged, has a bad value or holds no
  // progress (lacks one of kRecordsOfEveryPlayer) while the last good one does. Without a readable file the tables stay
  // as they are; a missing one is made, empty. Each problem is logged.
  static void Load();
  // What the player is to be told about the last load. It is told once, so this clears it.
  static Recovery TakeRecovery();
  // Whether the last load left out a bad value under this key, and nothing has been set there since.
  static bool WasLeftOut(const std::string& key);
  // Writes the whole file now. False, with an error logged and the old file intact, when the save could not be
  // written. A file that would come out as it is on disk is left alone.
  static bool Save();
  static bool SaveToFile() { return Save(); }
  // Always lets the quit go on.
  static bool SaveOnQuit();
  // The file is written at the end of this frame, once for all that asked.
  static void RequestSave();
  // Called once the next write has put everything changed so far on disk, and not before: so that the outside world
  // hears of a purchase or a claim only when the save holds what it gave. Asks for that write. A load that replaces the
  // tables before that write drops the call, as what it waited for will never be on disk.
  static void AfterNextWrite(Callback<> call);
  static Callback<>& OnSaveFinish();
  // Raised at the first write that fails after one that worked (or after the start), so that the player hears it once
  // and not at every frame; `true` when writing works again.
  static Event<bool>& OnWritableChanged();
  // How many times the file has been written since the start, for the tests and the benchmarks.
  static int WriteCount();
  // The tables as the next write would put them, written or not: two that differ tell that something changed between.
  static std::string Contents();

  // The file as stored. These leave the tables alone, log their failures, and give nothing or false for them.
  static std::optional<std::string> GetAllBytes();
  // Keeps the file that it replaces as PlayerData_OB.bin.before-download-N, and replaces nothing when it cannot.
  static bool WriteAllBytes(std::string_view bytes);
  static bool DeleteFile();
  // Whether bytes decrypt and parse as a save, bad values aside.
  static bool IsValidSave(std::string_view bytes);
  // Whether bytes from elsewhere may replace the file: a save with every table, no bad value and the records that
  // every player's save holds (kRecordsOfEveryPlayer). Ask before WriteAllBytes. The reasons for a refusal are logged.
  static bool IsTrustedSave(std::string_view bytes);

  static std::optional<std::string> Encrypt(std::string_view json);
  static std::string Decrypt(const std::string& filePath);

  // Setters change memory only, and return the value.
  static bool GetBool(const std::string& key, bool defaultValue) { return Data().bools.GetPref(key, defaultValue); }
  static bool SetBool(const std::string& key, bool value) { return Data().bools.SetPref(key, value); }
  static int GetInt(const std::string& key, int defaultValue) { return Data().ints.GetPref(key, defaultValue); }
  static int SetInt(const std::string& key, int value) { return Data().ints.SetPref(key, value); }
  static float GetFloat(const std::string& key, float defaultValue) { return Data().floats.GetPref(key, defaultValue); }
  static float SetFloat(const std::string& key, float value) { return Data().floats.SetPref(key, value); }
  static Vec2 GetVector2(const std::string& key, Vec2 defaultValue) {
    return Data().vector2.GetPref(key, defaultValue);
  }
  static Vec2 SetVector2(const std::string& key, Vec2 value) { return Data().vector2.SetPref(key, value); }
  static Vec3 GetVector3(const std::string& key, Vec3 defaultValue) {
    return Data().vector3.GetPref(key, defaultValue);
  }
  static Vec3 SetVector3(const std::string& key, Vec3 value) { return Data().vector3.SetPref(key, value); }
  static Vec4 GetVector4(const std::string& key, Vec4 defaultValue) {
    return Data().vector4.GetPref(key, defaultValue);
  }
  static Vec4 SetVector4(const std::string& key, Vec4 value) { return Data().vector4.SetPref(key, value); }
  static std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Data().strings.GetPref(key, defaultValue);
  }
  static std::string SetString(const std::string& key, const std::string& value) {
    return Data().strings.SetPref(key, value);
  }

  // Across all tables.
  static bool HasKey(const std::string& key);
  static bool RemoveKey(const std::string& key);
  static std::string ChangeKey(const std::string& oldKey, const std::string& newKey);
  static void ClearAll();
  static PrefEntries AllKeysAndValues();

  // By element type. A type without a table logs an error and gives the neutral answer.
  template <class T>
  static std::optional<T> Get(const std::string& key, const T& defaultValue) {
    const IPrefs* table = TableToAccess(typeid(T), "Get");
    return table ? std::optional(std::any_cast<T>(table->GetPref(key, defaultValue))) : std::nullopt;
  }
  template <class T>
  static std::optional<T> Set(const std::string& key, const T& value) {
    IPrefs* table = TableToAccess(typeid(T), "Set");
    return table ? std::optional(std::any_cast<T>(table->SetPref(key, value))) : std::nullopt;
  }
  template <class T>
  static bool HasKey(const std::string& key) {
    const IPrefs* table = TableFor(typeid(T), "LocalPrefs HasKey<T>");
    return table && table->ContainsKey(key);
  }
  template <class T>
  static bool RemoveKey(const std::string& key) {
    IPrefs* table = TableFor(typeid(T), "LocalPrefs RemoveKey<T>");
    return table && table->RemoveKey(key);
  }
  template <class T>
  static bool RemoveKeyByValue(const T& value) {
    IPrefs* table = TableFor(typeid(T), "LocalPrefs RemoveKeyByValue");
    const auto key = table ? table->KeyByValue(value) : std::nullopt;
    return key && table->RemoveKey(*key);
  }
  template <class T>
  static bool RemoveKeysByValue(const T& value) {
    IPrefs* table = TableFor(typeid(T), "LocalPrefs RemoveKeysByValue");
    if (!table) return false;
    const auto keys = table->KeysByValue(value);
    table->RemoveKeys(keys);
    return !keys.empty();
  }
  template <class T>
  static std::string ChangeKey(const std::string& oldKey, const std::string& newKey) {
    IPrefs* table = TableFor(typeid(T), "LocalPrefs ChangeKey");
    return table ? table->ChangeKey(oldKey, newKey) : oldKey;
  }
  // Renames the first key that holds the value; nothing when none does.
  template <class T>
  static std::optional<std::string> ChangeKeyByValue(const T& value, const std::string& newKey) {
    IPrefs* table = TableFor(typeid(T), "LocalPrefs ChangeKey<T>");
    const auto key = table ? table->KeyByValue(value) : std::nullopt;
    return key ? std::optional(table->ChangeKey(*key, newKey)) : std::nullopt;
  }
  template <class T>
  static int KeysCount() {
    const IPrefs* table = TableFor(typeid(T), "LocalPrefs KeysCount");
    return table ? table->Count() : 0;
  }
  template <class T>
  static std::optional<std::vector<std::string>> AllKeys() {
    const IPrefs* table = TableFor(typeid(T), "LocalPrefs GetAllKeys");
    return table ? table->AllKeys(typeid(T)) : std::nullopt;
  }
  template <class T>
  static std::optional<std::vector<T>> AllValues() {
    const IPrefs* table = TableFor(typeid(T), "LocalPrefs GetAllKeys");
    if (!table) return std::nullopt;
    const auto untyped = table->AllValues(typeid(T));
    std::vector<T> values;
    for (const std::any& value : *untyped) values.push_back(std::any_cast<T>(value));
    return values;
  }
  template <class T>
  static void ClearAll() {
    if (IPrefs* table = TableFor(typeid(T), "LocalPrefs ClearAll")) table->ClearAll();
  }

  // Registers a table for the by-type operations. It must outlive the game; a second one for a type is refused.
  static void AddPref(IPrefs& pref);
  static std::string TypeIsNotSupported(std::string_view methodName, const std::type_info& type);

 private:
  // Writes the file, keeping the one it replaces as the last good one when it is.
  static bool Replace(std::string_view bytes);
  static void KeepLastGood();
  static IPrefs* TableFor(const std::type_info& type, std::string_view methodName);
  static IPrefs* TableToAccess(const std::type_info& type, std::string_view access);
};

}  // namespace lf
