// Damaged copies of a good save, one of each kind that a device or a cloud copy may hold. None of them may replace the
// player's progress.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/app/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "persistence/LocalPrefs.h"
#include "persistence/Rijndael.h"
#include "persistence/SaveData.h"

namespace lf {

struct BadSave {
  std::string name;
  std::string bytes;
  // Past the bound of a save: the file is then this many zero bytes, and `bytes` is not used.
  std::uintmax_t hugeSize = 0;

  void PutAt(const std::string& path) const {
    Files::WriteAtomic(path, bytes);
    if (hugeSize > 0) std::filesystem::resize_file(path, hugeSize);
  }
};

// Makes the tables hold what every player's save holds, so that a save of a test's own records counts as progress.
inline void SetRecordsOfEveryPlayer() {
  for (const auto& [table, key] : kRecordsOfEveryPlayer) {
    if (std::string_view(table) == "ints") {
      LocalPrefs::SetInt(key, 0);
    } else {
      LocalPrefs::SetString(key, "CH00_01");
    }
  }
}

// From the bytes of a good save that holds some progress.
inline std::vector<BadSave> BadSaves(const std::string& good) {
  const auto encrypt = [](const std::string& json) { return LocalPrefs::Encrypt(json).value(); };
  std::string flipped = good;
  flipped[flipped.size() / 2] ^= 0x10;
  std::mt19937 random(7);
  std::string noise(4096, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());

  std::vector<BadSave> saves = {
      {"empty file", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"a bit flipped", flipped},
      {"random bytes", noise},
      {"no JSON", encrypt("PlayerData")},
      {"{}", encrypt("{}")},
      {"empty tables", encrypt(R"({"autoSaveOnQuit":true,"bools":{"keys":[],"values":[]},)"
                               R"("ints":{"keys":[],"values":[]},"floats":{"keys":[],"values":[]},)"
                               R"("vector2":{"keys":[],"values":[]},"vector3":{"keys":[],"values":[]},)"
                               R"("vector4":{"keys":[],"values":[]},"strings":{"keys":[],"values":[]}})")},
      {"deep nesting", encrypt(R"({"strings":{"keys":["a"],"values":[)" + std::string(100'000, '[') +
                               std::string(100'000, ']') + "]}}")},
      {"huge", "", LocalPrefs::kMaxFileSize + 1},
  };

  // The good save with one entry more, whose value is bad for its table or its prefix.
  const std::string plain = Rijndael(Settings::GetString("save.iv")).Decrypt(good, Settings::GetString("save.key"));
  const auto withEntry = [&](const char* table, nlohmann::json key, nlohmann::json value) {
    nlohmann::json json = nlohmann::json::parse(plain);
    json[table]["keys"].push_back(std::move(key));
    json[table]["values"].push_back(std::move(value));
    return encrypt(json.dump());
  };
  const std::pair<const char*, nlohmann::json> badValues[] = {
      {"bools", 3},
      {"ints", "x"},
      {"ints", 2147483648},
      {"floats", "soon"},
      {"vector2", {{"x", 1}}},
      {"vector3", "x"},
      {"vector4", {{"x", 1}, {"y", 2}, {"z", 3}, {"w", "w"}}},
      {"strings", 1},
      {"strings", "__bool.maybe"},
      {"strings", "__dt.xyz"},
      {"strings", "__v2.1"},
      {"strings", "__v3.1;2;z"},
      {"strings", "__li.1;;x;"},
      {"strings", "__lb.yes"},
  };
  for (const auto& [table, value] : badValues) {
    saves.push_back(
        {Format("{} holding {}", table, value.dump()), withEntry(table, "__entity.Bad.__single.value", value)});
  }
  // Sound, but cut down so far that it is nobody's progress.
  const auto cutDown = [&](const std::function<void(nlohmann::json&)>& cut) {
    nlohmann::json json = nlohmann::json::parse(plain);
    cut(json);
    return encrypt(json.dump());
  };
  const auto clear = [](nlohmann::json& table) {
    table = {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}};
  };
  saves.push_back({"a single record", cutDown([&](nlohmann::json& json) {
                     nlohmann::json& ints = json["ints"];
                     const auto record = std::ranges::find_if(ints["keys"], [](const nlohmann::json& key) {
                       return key.get<std::string>().starts_with("__entity.");
                     });
                     const nlohmann::json key = *record;
                     const nlohmann::json value = ints["values"][record - ints["keys"].begin()];
                     for (const char* table : {"bools", "ints", "floats", "vector2", "vector3", "vector4", "strings"})
                       clear(json[table]);
                     ints["keys"].push_back(key);
                     ints["values"].push_back(value);
                   })});
  saves.push_back({"no texts", cutDown([&](nlohmann::json& json) { clear(json["strings"]); })});
  saves.push_back({"no whole numbers", cutDown([&](nlohmann::json& json) { clear(json["ints"]); })});

  const nlohmann::json firstKey = nlohmann::json::parse(plain)["ints"]["keys"].at(0);
  saves.push_back({"an integer key twice", withEntry("ints", firstKey, 1)});
  const nlohmann::json unpaired = nlohmann::json::parse(plain);
  saves.push_back({"a key without its value", [&] {
                     nlohmann::json json = unpaired;
                     json["strings"]["keys"].push_back("alone");
                     return encrypt(json.dump());
                   }()});
  // Sound, and small enough for the byte limit, but with so many values that reading them would take gigabytes.
  saves.push_back({"too many values", cutDown([](nlohmann::json& json) {
                     for (size_t i = 0; i < SaveJson::kMaxValues / 2; ++i) {
                       json["ints"]["keys"].push_back(Format("many.{}", i));
                       json["ints"]["values"].push_back(1);
                     }
                   })});
  return saves;
}

}  // namespace lf
