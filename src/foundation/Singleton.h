// Base of a plain class of which the game has one, made on first use. Any thread may ask for it.
#pragma once

#include <mutex>

#include "engine/core/PerGame.h"

namespace lf {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    static std::recursive_mutex mutex;
    const std::lock_guard lock(mutex);
    return PerGame<T>();
  }
};

}  // namespace lf
