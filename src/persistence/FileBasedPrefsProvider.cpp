/*
 * Keeps preferences in memory as one SaveData per game and mirrors them in a JSON file. The first
 * access builds the store, which loads the file; the setters then change memory only, and Save
 * writes the whole of it. The provider has no state of its own, so every instance works on the
 * same data, which the quit listener relies on when it saves through a temporary one.
 */
#include "persistence/FileBasedPrefsProvider.h"

#include "engine/app/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/PerGame.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "persistence/LocalPrefs.h"
#include "persistence/SaveData.h"

namespace lf {
namespace {

const RegisterTypes<FileBasedPrefsQuitListener> registered;

// The save's tables and JSON, without the cipher.
struct PlainFileStore {
  PlainFileStore() {
    try {
      const auto text = Files::Read(path, LocalPrefs::kMaxFileSize);
      if (text) {
        SaveJson::Read(*text, data);
      } else {
        // No file yet: one is written at once with the default data.
        Save();
      }
    } catch (const std::exception& failure) {
      Log::Error("[FileBasedPrefs] {}", failure.what());
      // Moving the file away keeps the next Save from overwriting it. The check is needed because
      // a first write that fails lands here too, with no file to move.
      if (Files::Exists(path)) Files::Rename(path, path + ".unreadable");
    }
  }

  void Save() {
    std::string text;
    SaveJson::Write(data, text);
    Files::WriteAtomic(path, text);
  }

  const std::string path = Engine::Options().dataFolder + "/saveData.data";
  SaveData data;
};

struct LiveQuitListener {
  Ref<FileBasedPrefsQuitListener> instance;
};

SaveData& Data() { return PerGame<PlainFileStore>().data; }

}  // namespace

void FileBasedPrefsProvider::SetString(const std::string& key, const std::string& value) {
  Data().strings.SetPref(key, value);
}
std::string FileBasedPrefsProvider::GetString(const std::string& key, const std::string& defaultValue) {
  return Data().strings.GetPref(key, defaultValue);
}
void FileBasedPrefsProvider::SetInt(const std::string& key, int value) { Data().ints.SetPref(key, value); }
int FileBasedPrefsProvider::GetInt(const std::string& key, int defaultValue) {
  return Data().ints.GetPref(key, defaultValue);
}
void FileBasedPrefsProvider::SetFloat(const std::string& key, float value) { Data().floats.SetPref(key, value); }
float FileBasedPrefsProvider::GetFloat(const std::string& key, float defaultValue) {
  return Data().floats.GetPref(key, defaultValue);
}
void FileBasedPrefsProvider::SetBool(const std::string& key, bool value) { Data().bools.SetPref(key, value); }
bool FileBasedPrefsProvider::GetBool(const std::string& key, bool defaultValue) {
  return Data().bools.GetPref(key, defaultValue);
}

bool FileBasedPrefsProvider::HasKey(const std::string& key) {
  bool isThere = false;
  // Each kind has its own table, so after SetInt("a", 1) and SetString("a", "x") the key is in two
  // of them.
  Data().ForEachTable([&](const char*, const IPrefs& table) { isThere |= table.ContainsKey(key); });
  return isThere;
}

void FileBasedPrefsProvider::DeleteKey(const std::string& key) {
  Data().ForEachTable([&](const char*, IPrefs& table) { table.RemoveKey(key); });
}

void FileBasedPrefsProvider::DeleteAll() {
  // Replaces the whole SaveData, so what it holds besides the tables, such as autoSaveOnQuit,
  // returns to its default too.
  Data() = {};
  Save();
}

void FileBasedPrefsProvider::Save() { PerGame<PlainFileStore>().Save(); }

std::optional<PrefEntries> FileBasedPrefsProvider::GetAllKeysAndValues() { return Data().AllKeysAndValues(); }

Ref<FileBasedPrefsQuitListener> FileBasedPrefsQuitListener::Instance() { return PerGame<LiveQuitListener>().instance; }

void FileBasedPrefsQuitListener::OnCreated() {
  // Leaves before the next line, or a second listener would take the first one's place.
  if (Instance()) return Destroy(&Object());
  PerGame<LiveQuitListener>().instance = this;
  Scenes::KeepAcrossScenes(Object());
}

// Saves on pause and on resume alike, since the flag is not looked at.
void FileBasedPrefsQuitListener::OnAppPause(bool) { FileBasedPrefsProvider().Save(); }
void FileBasedPrefsQuitListener::OnAppFocus(bool) { FileBasedPrefsProvider().Save(); }
void FileBasedPrefsQuitListener::OnAppQuit() { FileBasedPrefsProvider().Save(); }

}  // namespace lf
