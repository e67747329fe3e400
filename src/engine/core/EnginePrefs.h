// A few values that belong to the device rather than to the player's save, such as the chosen language. They live in a
// plain file in the data folder, which is written by itself in the frame of a change. A key holds one value; asking
// for it as another type gives the fallback.
#pragma once

#include <string>
#include <vector>

namespace lf::EnginePrefs {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0.f);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
std::vector<std::string> Keys();
void DeleteKey(const std::string& key);
void DeleteAll();
// Writes the changes now.
void Save();

}  // namespace lf::EnginePrefs
