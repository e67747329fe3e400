#include "engine/core/EnginePrefs.h"

#include "engine/app/Engine.h"
#include "engine/core/BoundedJsonAs.h"
#include "engine/core/Files.h"
#include "engine/core/PerGame.h"
#include "engine/core/Strings.h"

namespace lf::EnginePrefs {
namespace {

using Json = nlohmann::json;

class Store : public Tracked {
 public:
  Store() {
    Guarded(this, [this] { Load(); });
    Engine::On(FramePhase::Audio).Add(this, [this] { Save(); });
  }
  ~Store() override { Save(); }

  const Json& Values() const { return values; }
  Json& Edit() {
    isChanged = true;
    return values;
  }

  void Save() {
    // A failed write is reported once and tried again with the next change, not in every frame.
    if (!std::exchange(isChanged, false)) return;
    // A full or read-only data folder costs only these few values, which the game can do without.
    try {
      Files::WriteAtomic(path, values.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const FileError& error) {
      Log::Warning("The device's preferences were not kept: {}", error.what());
    }
  }

 private:
  void Load() {
    std::optional<Json> stored = BoundedJson::TryParse(Files::Read(path, BoundedJson::kMaxBytes).value_or("{}"), path);
    if (!stored || !stored->is_object()) Throw("{} is damaged; the device's preferences start afresh", path);
    values = std::move(*stored);
    // It costs only its own value, which would otherwise be written back in a form of its own.
    for (auto value = values.begin(); value != values.end();) {
      if (!BoundedJson::IsTooLarge(*value)) {
        ++value;
        continue;
      }
      Log::Warning("{}: the number of \"{}\" is too large and is left out", path, Strings::Cut(value.key(), 40));
      value = values.erase(value);
    }
  }

  const std::string path = Engine::Options().dataFolder + "/device_prefs.json";
  Json values = Json::object();
  bool isChanged = false;
};

const Json& Values() { return PerGame<Store>().Values(); }

template <class T>
T Get(const std::string& key, const T& fallback, bool (*hasType)(const Json&)) {
  const auto found = Values().find(key);
  return found != Values().end() && hasType(*found) ? found->get<T>() : fallback;
}

// A number that the type cannot hold reads as the fallback, as one of another type does.
bool IsFloat(const Json& value) { return value.is_number_float() && BoundedJson::FitsFloat(value); }

}  // namespace

int GetInt(const std::string& key, int fallback) { return Get(key, fallback, &BoundedJson::FitsWhole<int, Json>); }
float GetFloat(const std::string& key, float fallback) { return Get(key, fallback, &IsFloat); }
std::string GetString(const std::string& key, const std::string& fallback) {
  return Get(
      key, fallback, +[](const Json& value) { return value.is_string(); });
}

void SetInt(const std::string& key, int value) { PerGame<Store>().Edit()[key] = value; }
void SetFloat(const std::string& key, float value) { PerGame<Store>().Edit()[key] = value; }
void SetString(const std::string& key, const std::string& value) { PerGame<Store>().Edit()[key] = value; }

bool HasKey(const std::string& key) { return Values().contains(key); }

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (const auto& item : Values().items()) keys.push_back(item.key());
  return keys;
}

void DeleteKey(const std::string& key) { PerGame<Store>().Edit().erase(key); }
void DeleteAll() { PerGame<Store>().Edit().clear(); }
void Save() { PerGame<Store>().Save(); }

}  // namespace lf::EnginePrefs
