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
constexpr size_t kTemplatesPerTurn = 2;
constexpr size_t kFilesPerTurn = 4;

// What a piece of content names: the templates ("@name") there and in the files that it takes in with "each", and,
// with `files`, those files. Of grown rows only the first is looked at: the rows after it differ in numbers alone, and
// a blessing's hundreds of levels are not made just to be looked through.
void AddNamed(const ContentNode& node, std::vector<std::string>& templates, std::vector<std::string>* files) {
  if (node.IsString() && node.AsString().starts_with('@')) templates.push_back(node.AsString().substr(1));
  if (node.IsList()) {
    for (const ContentNode& item : node.WrittenItems()) AddNamed(item, templates, files);
  } else if (node.IsObject() && node.Find("each")) {
    for (const ContentNode& file : node.Items()) {
      if (files) files->push_back(file.Address());
      AddNamed(file, templates, nullptr);
    }
  } else if (node.IsObject() && node.Find("count") && node.Find("first")) {
    AddNamed(node["first"], templates, files);
  } else if (node.IsObject()) {
    for (const auto& [key, value] : node.Entries()) AddNamed(value, templates, files);
  }
}

// Sorted, each once, and without those that are ready.
void KeepUnready(std::vector<std::string>& addresses, bool (*isReady)(std::string_view)) {
  std::ranges::sort(addresses);
  const auto [end, last] = std::ranges::unique(addresses);
  addresses.erase(end, last);
  std::erase_if(addresses, [isReady](const std::string& name) { return isReady(name); });
}

// What a piece of the design data names and is not ready yet; nothing for a template of its own. They are made a few a
// turn before the piece, so that a piece that names many, such as the store's templates or every blessing, does not
// make them all in one frame.
struct UnreadyParts {
  std::vector<std::string> templates;
  std::vector<std::string> files;
};

UnreadyParts UnreadyPartsOf(const std::string& address) {
  UnreadyParts parts;
  const std::string file = "design/" + address;
  if (ContentFiles::Exists(Format("templates/{}.json", address)) || !ContentFiles::Exists(file + ".json")) return {};
  try {
    AddNamed(ContentFiles::Json(file), parts.templates, &parts.files);
  } catch (const ContentError&) {
    return {};  // the piece's own load says what is wrong
  }
  KeepUnready(parts.templates, &Assets::IsTemplateBuilt);
  KeepUnready(parts.files, &Assets::IsLoaded);
  return parts;
}

// Makes up to `most` of `addresses` from `next` on; false if none was left.
template <class Make>
bool MakeSome(const std::vector<std::string>& addresses, size_t& next, size_t most, Make make) {
  if (next >= addresses.size()) return false;
  for (const size_t end = std::min(next + most, addresses.size()); next < end; ++next) make(addresses[next]);
  return true;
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
  AddNamed(node, addresses, nullptr);
}

Routine AssetManager::Load(std::string address) {
  co_await NextFrame();
  std::optional<UnreadyParts> parts;
  size_t built = 0;
  size_t read = 0;
  for (bool isLoaded = false; !isLoaded;) {
    while (!loadingBudget.HasRoom()) co_await NextFrame();
    loadingBudget.Take([&] {
      if (const float sleep = Settings::GetFloat("loading.sleepSeconds"); sleep > 0.f) {
        std::this_thread::sleep_for(std::chrono::duration<float>(sleep));
      }
      if (!parts) parts = UnreadyPartsOf(address);
      const auto build = [](const std::string& name) {
        try {
          Assets::Template(name);
        } catch (const ContentError&) {
          // The piece itself reads the same and says what is wrong.
        }
      };
      const auto readFile = [](const std::string& name) {
        try {
          Assets::LoadAny(name);
        } catch (const std::exception&) {
          // As above.
        }
      };
      // The templates first, which reading a file would otherwise build all at once.
      if (MakeSome(parts->templates, built, kTemplatesPerTurn, build)) return;
      if (MakeSome(parts->files, read, kFilesPerTurn, readFile)) return;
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
