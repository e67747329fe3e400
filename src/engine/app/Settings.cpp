#include "engine/app/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/PerGame.h"
#include "engine/core/Strings.h"

namespace lf::Settings {
namespace {

using Json = nlohmann::json;

struct Tree {
  Tree() {
    Merge(Engine::Options().settingsFile);
    Merge(Engine::Options().dataFolder + "/settings.json");
  }

  void Merge(const std::string& path) {
    try {
      root.update(Json::parse(Files::Read(path).value_or("{}"), nullptr, true, /*ignore_comments=*/true),
                  /*merge_objects=*/true);
    } catch (const Json::parse_error& error) {
      // The parser's own message quotes the text, which may be a key.
      Log::Error("{} is ignored: it is not valid JSON at byte {}", path, error.byte);
    } catch (const std::exception& error) {
      Log::Error("{} is ignored: {}", path, error.what());
    }
  }

  Json root = Json::object();
};

const Json* Find(std::string_view key) {
  const Json* node = &PerGame<Tree>().root;
  for (const std::string& name : Strings::Split(key, '.')) {
    const auto child = node->find(name);
    if (child == node->end()) return nullptr;
    node = &*child;
  }
  return node;
}

template <class T>
T Get(std::string_view key, T fallback, bool (Json::*hasType)() const, std::string_view expected) {
  const Json* value = Find(key);
  if (!value) return fallback;
  if ((value->*hasType)()) return value->get<T>();
  Log::Error("The setting \"{}\" must be {}", key, expected);
  return fallback;
}

}  // namespace

bool Has(std::string_view key) { return Find(key) != nullptr; }
bool GetBool(std::string_view key, bool fallback) { return Get(key, fallback, &Json::is_boolean, "true or false"); }
int GetInt(std::string_view key, int fallback) {
  return Get(key, fallback, &Json::is_number_integer, "a whole number");
}
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback, &Json::is_number, "a number"); }

std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback), &Json::is_string, "a text");
}

void Override(std::string_view key, std::string_view json) {
  Json value = Json::parse(json);
  Json* node = &PerGame<Tree>().root;
  for (const std::string& name : Strings::Split(key, '.')) node = &(*node)[name];
  *node = std::move(value);
}

}  // namespace lf::Settings
