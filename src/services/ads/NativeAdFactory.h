// The front of advertisements that are drawn as part of a page. The game has no provider for them and shows none.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace lf {

class INativeAdManager {
 public:
  virtual ~INativeAdManager() = default;
  virtual void Init(const std::string& adUnit) = 0;
  virtual void Destroy() = 0;
};

class NativeAdFactory : public Component {
 public:
  std::shared_ptr<INativeAdManager> provider;

  void Init(const std::string& adUnit);
};

}  // namespace lf
