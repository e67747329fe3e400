// Base of a design asset of which the game has one: the file below content/design that is named like the class.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/PerGame.h"
#include "engine/core/TypeName.h"

namespace lf {

template <class T>
class AssetSingleton : public Asset {
 public:
  static T& Instance() { return *PerGame<Slot>().instance; }
  static std::shared_ptr<T> GetInstance() { return Assets::Load<T>("design/" + TypeName<T>()); }

 private:
  struct Slot {
    std::shared_ptr<T> instance = GetInstance();
  };
};

}  // namespace lf
