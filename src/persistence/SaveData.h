// All that the save file holds, and its JSON text:
// {"autoSaveOnQuit":true,"bools":{"keys":[...],"values":[...]},"ints":...}.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/IPrefsProvider.h"
#include "persistence/Prefs.h"

namespace lf {

struct SaveData {
  bool autoSaveOnQuit = true;
  PrefsBool bools;
  PrefsInt ints;
  PrefsFloat floats;
  PrefsVector2 vector2;
  PrefsVector3 vector3;
  PrefsVector4 vector4;
  PrefsString strings;

  // Ints, floats, bools, then strings. A key that several of them hold is listed with its first value.
  PrefEntries AllKeysAndValues() const;

  // Calls visit(name, table) for each table, in the file's order.
  void ForEachTable(auto&& visit) {
    visit("bools", bools);
    visit("ints", ints);
    visit("floats", floats);
    visit("vector2", vector2);
    visit("vector3", vector3);
    visit("vector4", vector4);
    visit("strings", strings);
  }
};

// Records that the game writes in the frame in which its managers first start, and keeps from then on: the chapter
// reached, the version that ran last, and the unlock keys' countdown. A save holds all of them from the first write
// that holds any record, so one that lacks any of them is no player's progress, whatever else it holds: a copy cut
// down to a record or two, or one whose texts are gone. The test of a new player's first start checks every write.
struct EveryPlayersRecord {
  const char* table;
  const char* key;
};
inline constexpr EveryPlayersRecord kRecordsOfEveryPlayer[] = {
    {"strings", "__entity.ChapterManager.__single.currentProgressChapterId"},
    {"strings", "__entity.ApplicationVersion.__single.lastVersion"},
    {"ints", "__entity.ChestStatus.__single.startUnlockKeyCountDownTimeStamp"},
};

// What a read found besides the values it took.
struct ReadReport {
  // Values that could not be read as what their table or their prefix says, and keys that a table holds twice. Each is
  // left out, and logged, so that its record reads its default.
  int droppedValues = 0;
  // Their keys.
  std::set<std::string, std::less<>> droppedKeys;
  // Whether the text has every member that the game writes.
  bool isWhole = true;
  // Whether any table holds a key of a record.
  bool hasRecord = false;
  // Whether it holds every one of kRecordsOfEveryPlayer, so that it can be a player's progress. The values need not be
  // sound. Otherwise `missingRecord` names the first that it lacks.
  bool hasProgress = false;
  std::string missingRecord;
  // Members that this build does not know, as a newer build may write: they are not read, and the next write of this
  // build drops them. Their paths, as "int64s" or "ints.kinds".
  std::vector<std::string> unknownMembers;

  bool IsSound() const { return droppedValues == 0; }
};

namespace SaveJson {

// A player's save holds a few thousand values. A save or cloud copy of millions of tiny ones, small enough for the byte
// limit, would take gigabytes to read, so it is refused as damaged.
inline constexpr size_t kMaxValues = 200'000;

// Replaces the content of `out`, whose memory a caller can so reuse from save to save.
void Write(SaveData& data, std::string& out);

// Overwrites those members of `data` that the text has, leaving out bad values. Throws, leaving `data` as it was, when
// the text is no save at all: no JSON object, nested too deep, or a table whose keys and values do not pair up.
ReadReport Read(std::string_view text, SaveData& data);

// Refuses a key that is not UTF-8: mending it could make two keys equal, and the file unreadable.
std::string WriteKey(const std::string& key);

std::string Write(bool value);
std::string Write(int value);
std::string Write(float value);  // JSON has no non-finite numbers; they become "NaN", "Infinity" and "-Infinity"
std::string Write(Vec2 value);
std::string Write(Vec3 value);
std::string Write(Vec4 value);
std::string Write(const std::string& value);

}  // namespace SaveJson
}  // namespace lf
