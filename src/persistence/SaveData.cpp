#include "persistence/SaveData.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Format.h"

namespace lf {

PrefEntries SaveData::AllKeysAndValues() const {
  PrefEntries all;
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

void Require(bool condition, const char* problem) {
  if (!condition) throw std::runtime_error(problem);
}

template <class T>
T ReadValue(const Json& json) {
  return json.get<T>();
}

template <>
int ReadValue(const Json& json) {
  const bool fits = json.is_number_unsigned()
                        ? std::in_range<int>(json.get<std::uint64_t>())
                        : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
  Require(fits, "A stored integer is not a 32-bit integer");
  return json.get<int>();
}

template <>
float ReadValue(const Json& json) {
  if (json == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (json == "Infinity") return std::numeric_limits<float>::infinity();
  if (json == "-Infinity") return -std::numeric_limits<float>::infinity();
  return json.get<float>();
}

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

template <class T>
void ReadArray(const Json& table, const char* name, std::vector<T>& items) {
  const auto array = table.find(name);
  if (array == table.end()) return;
  Require(array->is_array(), "A table's keys and values must be arrays");
  items.clear();
  for (const Json& item : *array) items.push_back(ReadValue<T>(item));
}

}  // namespace

void Write(SaveData& data, std::string& out) {
  out = R"({"autoSaveOnQuit":)";
  out += Write(data.autoSaveOnQuit);
  data.ForEachTable([&](std::string_view name, auto& table) {
    out.append(",\"").append(name).append("\":");
    table.WriteJson(out);
  });
  out += '}';
}

void Read(std::string_view text, SaveData& data) {
  const Json root = Json::parse(text);
  Require(root.is_object(), "The save is not a JSON object");

  SaveData read = data;
  read.autoSaveOnQuit = root.value("autoSaveOnQuit", data.autoSaveOnQuit);
  read.ForEachTable([&](const char* name, auto& table) {
    const auto member = root.find(name);
    if (member == root.end()) return;
    Require(member->is_object(), "A table is not a JSON object");
    table.OnBeforeSerialize();
    ReadArray(*member, "keys", table.keys);
    ReadArray(*member, "values", table.values);
    table.OnAfterDeserialize();
  });
  data = std::move(read);
}

std::string WriteKey(const std::string& key) { return Json(key).dump(); }

std::string Write(bool value) { return value ? "true" : "false"; }

std::string Write(int value) { return std::to_string(value); }

std::string Write(float value) {
  if (std::isnan(value)) return R"("NaN")";
  if (std::isinf(value)) return value > 0 ? R"("Infinity")" : R"("-Infinity")";
  return Json(value).dump();
}

std::string Write(Vec2 value) { return Format(R"({{"x":{},"y":{}}})", Write(value.x), Write(value.y)); }

std::string Write(Vec3 value) {
  return Format(R"({{"x":{},"y":{},"z":{}}})", Write(value.x), Write(value.y), Write(value.z));
}

std::string Write(Vec4 value) {
  return Format(R"({{"x":{},"y":{},"z":{},"w":{}}})", Write(value.x), Write(value.y), Write(value.z), Write(value.w));
}

std::string Write(const std::string& value) { return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace SaveJson
}  // namespace lf
