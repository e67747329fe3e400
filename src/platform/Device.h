// What the game asks of the machine that it runs on.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace lf {

class Device {
 public:
  static std::unique_ptr<Device> Create();
  virtual ~Device() = default;

  virtual bool IsMobile() const = 0;
  virtual bool IsNetworkReachable() const = 0;

  // The folder of the player's files, without a closing slash.
  virtual std::string PersistentDataPath() const = 0;
  virtual std::string ApplicationId() const = 0;
  virtual std::string EngineVersion() const = 0;

  // The country that the system is set to, such as "France". The language and its codes are Localization's.
  virtual std::string RegionEnglishName() const = 0;

  virtual void SetNeverSleep(bool neverSleep) = 0;
  virtual void OpenUrl(std::string_view url) = 0;
};

}  // namespace lf
