#include "app/AssetManager.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<AssetManager> registered;

constexpr const char* kLogTag = "<color=green>[AssetManager]</color>";
constexpr float kPollSeconds = 0.05f;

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

Routine AssetManager::Load(std::string address) {
  co_await NextFrame();
  while (!loadingBudget.HasRoom()) co_await NextFrame();
  loadingBudget.Take([&] {
    if (const float sleep = Settings::GetFloat("loading.sleepSeconds"); sleep > 0.f) {
      std::this_thread::sleep_for(std::chrono::duration<float>(sleep));
    }
    try {
      cachedObject[address] = LoadFromStore(address);
      Log::Info("{} Asset load complete {}", kLogTag, address);
    } catch (const std::exception& error) {
      cachedObject[address] = nullptr;
      Log::Error("{} Cannot load {}: {}", kLogTag, address, error.what());
    }
  });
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
