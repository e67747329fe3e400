/*
 * Turns the save's tables into JSON text and back, and lists the plain entries as key and value
 * pairs. Reading fills a copy of the caller's data: the text is parsed under limits, TableReader
 * takes over each table, and the copy replaces the original at the end, so a throw changes
 * nothing. A broken structure throws, while a single bad value is dropped, logged and counted in
 * the report. Both directions walk the tables through ForEachTable and so agree on their names.
 */
#include "persistence/SaveData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/BoundedJsonAs.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "persistence/PrefsFieldHandlers.h"

namespace lf {

PrefEntries SaveData::AllKeysAndValues() const {
  PrefEntries all;
  // Keys listed so far. The order of the calls below decides which value wins: a key in both ints
  // and strings appears once, with its int. The vector tables are not listed.
  std::unordered_set<std::string> listed;
  const auto list = [&](const auto& table) {
    const auto keys = table.AllKeys(table.ElementType());
    for (const std::string& key : *keys) {
      if (listed.insert(key).second) all.emplace_back(key, table[key]);
    }
  };
  list(ints);
  list(floats);
  list(bools);
  list(strings);
  return all;
}

namespace SaveJson {
namespace {

// Numbers are parsed straight to 32 bits, as rounding by way of a double can miss the float that was written.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// What a failure costs depends on the caller: within the try block of TableReader::Read it drops
// one value, elsewhere it refuses the whole text.
void Require(bool condition, const char* problem) {
  if (!condition) throw std::runtime_error(problem);
}

// A number too large for 32 bits was read as a value of its own, so that it costs only its record.
void RequireNoTooLargeNumber(const Json& json) {
  if (BoundedJson::IsTooLarge(json))
    Throw("{} is too large for 32 bits", Strings::Cut(BoundedJson::TooLargeText(json), 40));
}

template <class T>
T ReadValue(const Json& json) {
  RequireNoTooLargeNumber(json);
  return json.get<T>();
}

template <>
int ReadValue(const Json& json) {
  RequireNoTooLargeNumber(json);
  // Without this check, get<int>() would quietly turn 2.5 into 2.
  Require(BoundedJson::FitsWhole<int>(json), "A stored integer is not a 32-bit integer");
  return json.get<int>();
}

template <>
float ReadValue(const Json& json) {
  RequireNoTooLargeNumber(json);
  // These three texts are how Write(float) stores the numbers that JSON lacks. Any other text
  // makes get<float>() throw.
  if (json == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (json == "Infinity") return std::numeric_limits<float>::infinity();
  if (json == "-Infinity") return -std::numeric_limits<float>::infinity();
  return json.get<float>();
}

// Throws when the value is no object or lacks the axis, so an incomplete vector is dropped as a
// whole.
float Axis(const Json& vector, const char* name) { return ReadValue<float>(vector.at(name)); }

template <>
Vec2 ReadValue(const Json& json) {
  return {Axis(json, "x"), Axis(json, "y")};
}

template <>
Vec3 ReadValue(const Json& json) {
  return {ReadValue<Vec2>(json), Axis(json, "z")};
}

template <>
Vec4 ReadValue(const Json& json) {
  return {ReadValue<Vec3>(json), Axis(json, "w")};
}

// Deeper than the deepest place in a save: the file, a table, its values, a vector.
constexpr int kMaxDepth = 4;

// A few lines name the first bad values; the rest are only counted.
constexpr int kNamedProblems = 10;

bool IsRecordKey(const std::string& key) { return key.starts_with("__entity."); }

// Serves all tables of one save in turn and remembers across them which of every player's records
// turned up, so Finish must come after the last table.
struct TableReader {
  ReadReport& report;
  // The views point into kRecordsOfEveryPlayer, not into the parsed text.
  std::unordered_set<std::string_view> everyPlayersRecordsFound = {};

  void Drop(const char* table, const std::string& key, std::string_view problem) {
    report.droppedKeys.insert(key);
    if (++report.droppedValues <= kNamedProblems) {
      Log::Warning("[LocalPrefs] The save's {} value of \"{}\" is left out: {}", table, key, problem);
    }
  }

  template <class T>
  void Read(const char* name, const Json& member, Prefs<T>& table) {
    Require(member.is_object(), "A table is not a JSON object");
    for (const auto& [inner, value] : member.items()) {
      if (inner != "keys" && inner != "values") report.unknownMembers.push_back(Format("{}.{}", name, inner));
    }
    const auto keys = member.find("keys");
    const auto values = member.find("values");
    // A table written as {} is accepted and keeps the content it had before the read.
    if (keys == member.end() && values == member.end()) return;
    Require(keys != member.end() && values != member.end(), "A table has keys without values or values without keys");
    Require(keys->is_array() && values->is_array(), "A table's keys and values must be arrays");
    Require(keys->size() == values->size(), "A table's keys and values differ in number");

    // Keys are counted before any value is read, so that every copy of a repeated key is dropped,
    // the first one too: the keys a, b, a leave b alone and add 2 to droppedValues.
    std::map<std::string, int> uses;
    for (const Json& key : *keys) {
      Require(key.is_string(), "A table's key is not a text");
      ++uses[key.get<std::string>()];
    }
    // Goes by the keys in the text, not by the values kept, so a record counts as found even when
    // its value is dropped below.
    for (const auto& [table, key] : kRecordsOfEveryPlayer) {
      if (std::string_view(table) == name && uses.contains(key)) everyPlayersRecordsFound.insert(key);
    }
    table.keys.clear();
    table.values.clear();
    for (std::size_t i = 0; i < keys->size(); ++i) {
      const std::string& key = (*keys)[i].get_ref<const std::string&>();
      if (uses[key] > 1) {
        Drop(name, key, "the key is there more than once");
        continue;
      }
      try {
        T value = ReadValue<T>((*values)[i]);
        // Only records read their texts by prefix; a plain key may hold any text from outside, such as a remote one.
        if constexpr (std::is_same_v<T, std::string>) {
          if (const auto problem = IsRecordKey(key) ? ProblemWithStoredText(value) : std::nullopt) {
            Require(false, problem->c_str());
          }
        }
        // Key and value are added together, after everything that can refuse the value, so that
        // the two lists stay paired by index.
        table.keys.push_back(key);
        table.values.push_back(std::move(value));
      } catch (const std::exception& failure) {
        Drop(name, key, failure.what());
      }
    }
    table.OnAfterDeserialize();
    // Looks at the keys left in the table, so a record whose value was dropped does not count
    // here.
    report.hasRecord = report.hasRecord || std::ranges::any_of(table.keys, IsRecordKey);
  }

  // Stops at the first record not found, in the order of kRecordsOfEveryPlayer, and then leaves
  // hasProgress false.
  void Finish() {
    for (const auto& [table, key] : kRecordsOfEveryPlayer) {
      if (!everyPlayersRecordsFound.contains(key)) {
        report.missingRecord = key;
        return;
      }
    }
    report.hasProgress = true;
  }
};

}  // namespace

void Write(SaveData& data, std::string& out) {
  out = R"({"autoSaveOnQuit":)";
  // The flag comes first, so each table can open with a comma.
  out += Write(data.autoSaveOnQuit);
  data.ForEachTable([&](std::string_view name, auto& table) {
    out.append(",\"").append(name).append("\":");
    table.WriteJson(out);
  });
  out += '}';
}

ReadReport Read(std::string_view text, SaveData& data) {
  // The callers bound the size; the reason for a refusal never quotes the text.
  const Json root = [&] {
    try {
      return BoundedJson::ParseAs<Json>(
          text, {.maxBytes = std::numeric_limits<size_t>::max(), .maxDepth = kMaxDepth, .maxValues = kMaxValues});
    } catch (const BoundedJson::Refused& refusal) {
      throw std::runtime_error(Format("The save cannot be read: {}", refusal.what()));
    }
  }();
  Require(root.is_object(), "The save is not a JSON object");

  ReadReport report;
  // Starting from the caller's data lets members that the text lacks keep their present values.
  SaveData read = data;
  if (const auto flag = root.find("autoSaveOnQuit"); flag != root.end()) {
    if (flag->is_boolean()) {
      read.autoSaveOnQuit = flag->get<bool>();
    } else {
      // No key is noted for the flag, so droppedValues can exceed the number of droppedKeys.
      ++report.droppedValues;
      Log::Warning("[LocalPrefs] The save's autoSaveOnQuit is no boolean and is left out");
    }
  }
  // Asks for presence, not type: a flag that is no boolean still counts as there.
  report.isWhole = root.contains("autoSaveOnQuit");
  TableReader reader{report};
  read.ForEachTable([&](const char* name, auto& table) {
    const auto member = root.find(name);
    if (member == root.end()) {
      report.isWhole = false;
      return;
    }
    reader.Read(name, *member, table);
  });
  reader.Finish();
  for (const auto& [name, value] : root.items()) {
    bool isKnown = name == "autoSaveOnQuit";
    // Takes the names from the tables themselves, so a table added to ForEachTable is known here
    // too.
    read.ForEachTable([&](const char* table, auto&) { isKnown = isKnown || name == table; });
    if (!isKnown) report.unknownMembers.push_back(name);
  }
  data = std::move(read);
  return report;
}

std::string WriteKey(const std::string& key) { return Json(key).dump(); }

std::string Write(bool value) { return value ? "true" : "false"; }

std::string Write(int value) { return std::to_string(value); }

// dump() would write a non-finite number as null, which ReadValue<float> refuses. As Json holds
// floats, 0.1f is written as 0.1 and not with the digits of the nearest double.
std::string Write(float value) {
  if (std::isnan(value)) return R"("NaN")";
  if (std::isinf(value)) return value > 0 ? R"("Infinity")" : R"("-Infinity")";
  return Json(value).dump();
}

// Doubled braces give literal ones, so the vector (1, 2) becomes {"x":1.0,"y":2.0}.
std::string Write(Vec2 value) { return Format(R"({{"x":{},"y":{}}})", Write(value.x), Write(value.y)); }

std::string Write(Vec3 value) {
  return Format(R"({{"x":{},"y":{},"z":{}}})", Write(value.x), Write(value.y), Write(value.z));
}

std::string Write(Vec4 value) {
  return Format(R"({{"x":{},"y":{},"z":{},"w":{}}})", Write(value.x), Write(value.y), Write(value.z), Write(value.w));
}

// Puts the Unicode replacement character in place of bytes that are not UTF-8, where the plain
// dump() in WriteKey throws.
std::string Write(const std::string& value) { return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace SaveJson
}  // namespace lf
