#include "app/AssetManager.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/app/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/ContentNode.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<AssetManager> registered;

constexpr const char* kLogTag = "<color=green>[AssetManager]</color>";
constexpr float kPollSeconds = 0.05f;
// The templates that a piece of the design data names are built two a turn before it, so that a piece that names
// many, such as the store's, does not build them all in one frame.
constexpr size_t kTemplatesPerTurn = 2;
constexpr size_t kFilesPerTurn = 4;

// The templates that a piece of the design data names and that are not built yet; none for a template of its own.
std::vector<std::string> UnbuiltTemplatesOf(const std::string& address) {
  std::vector<std::string> addresses;
  const std::string file = "design/" + address;
  if (ContentFiles::Exists(Format("templates/{}.json", address)) || !ContentFiles::Exists(file + ".json")) return {};
  try {
    AssetManager::AddTemplatesNamed(ContentFiles::Json(file), addresses);
  } catch (const ContentError&) {
    return {};  // the piece's own load says what is wrong
  }
  std::ranges::sort(addresses);
  const auto [end, last] = std::ranges::unique(addresses);
  addresses.erase(end, last);
  std::erase_if(addresses, [](const std::string& name) { return Assets::IsTemplateBuilt(name); });
  return addresses;
}

// The files that a piece of the design data takes in whole with "each" and that are not read yet; none for a template
// of its own. A piece that takes in many, such as every blessing, then reads them a few a turn before itself.
void AddFilesTakenIn(const ContentNode& node, std::vector<std::string>& addresses) {
  if (node.IsList()) {
    for (const ContentNode& item : node.WrittenItems()) AddFilesTakenIn(item, addresses);
  } else if (node.IsObject() && node.Find("each")) {
    for (const ContentNode& file : node.Items()) addresses.push_back(file.Address());
  } else if (node.IsObject() && node.Find("count") && node.Find("first")) {
    AddFilesTakenIn(node["first"], addresses);
  } else if (node.IsObject()) {
    for (const auto& [key, value] : node.Entries()) AddFilesTakenIn(value, addresses);
  }
}

std::vector<std::string> UnreadFilesTakenInBy(const std::string& address) {
  std::vector<std::string> addresses;
  const std::string file = "design/" + address;
  if (ContentFiles::Exists(Format("templates/{}.json", address)) || !ContentFiles::Exists(file + ".json")) return {};
  try {
    AddFilesTakenIn(ContentFiles::Json(file), addresses);
  } catch (const std::exception&) {
    return {};  // the piece's own load says what is wrong
  }
  std::erase_if(addresses, [](const std::string& name) { return Assets::IsLoaded(name); });
  return addresses;
}

std::shared_ptr<Tracked> LoadFromStore(const std::string& address) {
  if (!ContentFiles::Exists(Format("templates/{}.json", address))) return Assets::LoadAny("design/" + address);
  // The store owns its templates until the game ends.
  return {&Assets::Template(address), [](Tracked*) {}};
}

}  // namespace

void AssetManager::Init() { StartRoutine(Preload()); }

Routine AssetManager::Preload() {
  if (isReady) co_return;
  co_await NextFrame();
  isStoreReady = true;

  const std::vector<Address> addresses = EnumValues<Address>();
  assetCount = static_cast<int>(addresses.size());
  for (const Address address : addresses) LoadAsset(EnumName(address));
  while (LoadProgress() < 1.f) co_await RealSeconds(kPollSeconds);

  isReady = true;
  Log::Info("{} All asset load complete ", kLogTag);
}

RoutineHandle AssetManager::LoadAsset(std::string address) {
  loadingAssets.emplace(address, false);
  return StartRoutine(Load(std::move(address)));
}

void AssetManager::AddTemplatesNamed(const ContentNode& node, std::vector<std::string>& addresses) {
  if (node.IsString() && node.AsString().starts_with('@')) addresses.push_back(node.AsString().substr(1));
  if (node.IsList()) {
    for (const ContentNode& item : node.WrittenItems()) AddTemplatesNamed(item, addresses);
  } else if (node.IsObject() && node.Find("each")) {
    for (const ContentNode& item : node.Items()) AddTemplatesNamed(item, addresses);
  } else if (node.IsObject() && node.Find("count") && node.Find("first")) {
    // Grown rows differ from the first only in their numbers, so they name what it names; a blessing's hundreds of
    // levels are not made just to be looked through.
    AddTemplatesNamed(node["first"], addresses);
  } else if (node.IsObject()) {
    for (const auto& [key, value] : node.Entries()) AddTemplatesNamed(value, addresses);
  }
}

Routine AssetManager::Load(std::string address) {
  co_await NextFrame();
  std::optional<std::vector<std::string>> files;
  std::optional<std::vector<std::string>> templates;
  size_t read = 0;
  size_t built = 0;
  for (bool isLoaded = false; !isLoaded;) {
    while (!loadingBudget.HasRoom()) co_await NextFrame();
    loadingBudget.Take([&] {
      if (const float sleep = Settings::GetFloat("loading.sleepSeconds"); sleep > 0.f) {
        std::this_thread::sleep_for(std::chrono::duration<float>(sleep));
      }
      if (!templates) templates = UnbuiltTemplatesOf(address);
      if (built < templates->size()) {
        for (const size_t end = std::min(built + kTemplatesPerTurn, templates->size()); built < end; ++built) {
          try {
            Assets::Template((*templates)[built]);
          } catch (const ContentError&) {
            // The piece itself reads the same and says what is wrong.
          }
        }
        return;
      }
      // After the templates, which reading a file would otherwise build all at once.
      if (!files) files = UnreadFilesTakenInBy(address);
      if (read < files->size()) {
        for (const size_t end = std::min(read + kFilesPerTurn, files->size()); read < end; ++read) {
          try {
            Assets::LoadAny((*files)[read]);
          } catch (const std::exception&) {
            // The piece itself reads the same and says what is wrong.
          }
        }
        return;
      }
      isLoaded = true;
      try {
        cachedObject[address] = LoadFromStore(address);
        Log::Info("{} Asset load complete {}", kLogTag, address);
      } catch (const std::exception& error) {
        cachedObject[address] = nullptr;
        Log::Error("{} Cannot load {}: {}", kLogTag, address, error.what());
      }
    });
  }
  loadingAssets[address] = true;
}

int AssetManager::CompleteCount() const {
  return static_cast<int>(std::ranges::count_if(loadingAssets, [](const auto& entry) { return entry.second; }));
}

float AssetManager::LoadProgress() const {
  return assetCount == 0 ? 0.f : static_cast<float>(CompleteCount()) / static_cast<float>(assetCount);
}

std::shared_ptr<Tracked> AssetManager::Find(std::string_view address) const {
  if (const auto found = cachedObject.find(address); found != cachedObject.end()) return found->second;
  Log::Info("{} Asset is not in Cache", kLogTag);
  return nullptr;
}

void AssetManager::FailCast(std::string_view address, const std::type_info& wanted) {
  Throw<std::logic_error>("The asset {} is not a {}", address, TypeName(wanted));
}

}  // namespace lf
