// Deployment settings and keys: config/settings.json, overridden member by member by a settings.json in the data
// folder. A key is a dotted path ("services.ads.delay"). A missing key gives the fallback; a value of the wrong type
// is logged as an error and gives the fallback too. The save's cipher ("save.key", "save.iv") is the deployment's
// alone: the data folder's file cannot change it.
#pragma once

#include <string>
#include <string_view>

namespace lf::Settings {

bool Has(std::string_view key);
bool GetBool(std::string_view key, bool fallback = false);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.f);
std::string GetString(std::string_view key, std::string_view fallback = {});

// For tests and the test driver: replaces a value until the engine stops. The value is JSON: `true`, `0.5`, `"text"`.
void Override(std::string_view key, std::string_view json);

}  // namespace lf::Settings
