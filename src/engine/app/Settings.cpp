#include "engine/app/Settings.h"

#include "engine/app/Engine.h"
#include "engine/core/BoundedJsonAs.h"
#include "engine/core/Files.h"
#include "engine/core/PerGame.h"
#include "engine/core/Strings.h"

namespace lf::Settings {
namespace {

using Json = nlohmann::json;

// The save's cipher is the same on every installation, so that a cloud copy opens anywhere: changed in one data folder,
// it would make that folder's save unreadable, and an IV that is no IV would keep anything from being saved.
constexpr std::string_view kDeploymentOnly[] = {"save.key", "save.iv"};

struct Tree {
  Tree() {
    Merge(Engine::Options().settingsFile, false);
    Merge(Engine::Options().dataFolder + "/settings.json", true);
  }

  // The data folder's file may have been written by anyone, and merging recurses as deep as it nests: it is read
  // bounded like any other outside text, and one that is refused costs only itself.
  void Merge(const std::string& path, bool isPlayers) {
    try {
      Json file =
          BoundedJson::Parse(Files::Read(path, BoundedJson::kMaxBytes).value_or("{}"), {.allowsComments = true});
      if (!file.is_object()) throw BoundedJson::Refused("it is not a JSON object");
      if (isPlayers) DropDeploymentOnly(path, file);
      root.update(file, /*merge_objects=*/true);
    } catch (const std::exception& error) {
      Log::Error("{} is ignored: {}", path, error.what());
    }
  }

  // A member on the way that is no object would replace the deployment's whole object, so it goes too.
  static void DropDeploymentOnly(const std::string& path, Json& file) {
    for (const std::string_view key : kDeploymentOnly) {
      const std::vector<std::string> names = Strings::Split(key, '.');
      Json* node = &file;
      for (size_t i = 0; i < names.size(); ++i) {
        const auto child = node->find(names[i]);
        if (child == node->end()) break;
        if (i + 1 < names.size() && child->is_object()) {
          node = &*child;
          continue;
        }
        node->erase(child);
        Log::Warning("{}: \"{}\" is not taken, as only the deployment's settings set it", path, key);
        break;
      }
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
T Get(std::string_view key, T fallback, bool (*hasType)(const Json&), std::string_view expected) {
  const Json* value = Find(key);
  if (!value) return fallback;
  if (hasType(*value)) return value->get<T>();
  Log::Error("The setting \"{}\" must be {}", key, expected);
  return fallback;
}

}  // namespace

bool Has(std::string_view key) { return Find(key) != nullptr; }
bool GetBool(std::string_view key, bool fallback) {
  return Get(
      key, fallback, +[](const Json& value) { return value.is_boolean(); }, "true or false");
}
int GetInt(std::string_view key, int fallback) {
  return Get(key, fallback, &BoundedJson::FitsWhole<int, Json>, "a whole number of 32 bits");
}
float GetFloat(std::string_view key, float fallback) {
  return Get(key, fallback, &BoundedJson::FitsFloat<Json>, "a number of 32 bits");
}

std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(
      key, std::string(fallback), +[](const Json& value) { return value.is_string(); }, "a text");
}

void Override(std::string_view key, std::string_view json) {
  Json value = BoundedJson::Parse(json);
  Json* node = &PerGame<Tree>().root;
  for (const std::string& name : Strings::Split(key, '.')) node = &(*node)[name];
  *node = std::move(value);
}

}  // namespace lf::Settings
