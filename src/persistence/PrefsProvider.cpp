/*
 * Keeps the installed store in per-game state and creates the platform's own store on the first
 * access that finds none, so a call made before any installation still has somewhere to go.
 */
#include "persistence/PrefsProvider.h"

#include <stdexcept>

#include "engine/core/PerGame.h"
#include "persistence/PlatformPrefsProvider.h"

namespace lf {
namespace {

struct InstalledPrefs {
  std::shared_ptr<IPrefsProvider> provider;
};

}  // namespace

IPrefsProvider& PrefsProvider::Provider() {
  auto& provider = PerGame<InstalledPrefs>().provider;
  if (!provider) provider = std::make_shared<PlatformPrefsProvider>();
  return *provider;
}

void PrefsProvider::Provider(std::shared_ptr<IPrefsProvider> provider) {
  // A null left here makes the next Provider() call build a new PlatformPrefsProvider.
  PerGame<InstalledPrefs>().provider = std::move(provider);
}

void PrefsProvider::SetProvider(std::shared_ptr<IPrefsProvider> prefsProvider) {
  if (!prefsProvider) throw std::invalid_argument("Value cannot be null: prefsProvider");
  Provider(std::move(prefsProvider));
}

}  // namespace lf
