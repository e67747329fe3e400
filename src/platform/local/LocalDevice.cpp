// A Linux desktop as the game's device. It opens no address and leaves the screen saver to the window.
#include <langinfo.h>

#include <clocale>

#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/text/Localization.h"
#include "platform/Device.h"
#include "platform/local/StandIn.h"
#include "platform/local/StandInScreen.h"

namespace lf {
namespace {

class LocalDevice : public Device, StandIn {
 public:
  LocalDevice() : StandIn("device") {}

  bool IsMobile() const override { return false; }
  bool IsNetworkReachable() const override { return Settings::GetBool("device.networkReachable", true); }
  std::string PersistentDataPath() const override { return Engine::Options().dataFolder; }
  std::string ApplicationId() const override { return Settings::GetString("device.applicationId"); }
  std::string EngineVersion() const override { return GameVersion(); }

  std::string RegionEnglishName() const override {
    std::string territory;
    if (const locale_t locale = newlocale(LC_IDENTIFICATION_MASK, "", nullptr)) {
      territory = nl_langinfo_l(_NL_IDENTIFICATION_TERRITORY, locale);
      freelocale(locale);
    }
    // The plain C locale gives the standards body as its territory.
    return territory.empty() || territory == "ISO" ? "Unknown" : territory;
  }

  void SetNeverSleep(bool neverSleep) override { Record(Format("never sleep {}", neverSleep)); }

  void OpenUrl(std::string_view url) override {
    Record(Format("open {}", url));
    StandInScreen::Get().ShowToast(Localization::Translate("StandIn/NoPage"));
  }
};

}  // namespace

std::unique_ptr<Device> Device::Create() { return std::make_unique<LocalDevice>(); }

}  // namespace lf
