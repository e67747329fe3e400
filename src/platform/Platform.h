// How the game reaches an outside service: Platform::Get<AdMediation>().
//
// Every service is an interface with a static Create(), which the linked implementation defines. On a desktop that is
// the stand-in in platform/local/. Requests answer on a later frame, never inside the call.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/PerGame.h"

namespace lf {

class Platform {
 public:
  // The service of this game, made on first use.
  template <class Service>
  static Service& Get() {
    auto& service = PerGame<Slot<Service>>().service;
    if (!service) service = Service::Create();
    return *service;
  }

  // Puts another implementation in its place. Do it before anybody has subscribed to the old one.
  template <class Service, class Implementation, class... Args>
  static Implementation& Replace(Args&&... args) {
    auto replacement = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& result = *replacement;
    PerGame<Slot<Service>>().service = std::move(replacement);
    return result;
  }

 private:
  template <class Service>
  struct Slot {
    std::unique_ptr<Service> service;
  };
};

}  // namespace lf
