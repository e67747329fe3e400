// The asset store. Each address is loaded once a game and stays, across scene loads too, so an asset may carry
// run-time fields. Bad content raises a ContentError.
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/assets/Asset.h"

namespace lf {

class SceneObject;

namespace Assets {

// `fallbackType` serves when the file names no "type".
std::shared_ptr<Asset> LoadAny(std::string_view address, const std::type_info& fallbackType = typeid(Asset));
[[noreturn]] void ThrowWrongType(const Asset& asset, const std::type_info& wanted);

template <class T>
std::shared_ptr<T> Load(std::string_view address) {
  const std::shared_ptr<Asset> asset = LoadAny(address, typeid(T));
  std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
  if (!typed) ThrowWrongType(*asset, typeid(T));
  return typed;
}

// Of the same class, with the described members copied. The assets that it refers to are shared.
std::shared_ptr<Asset> CloneAny(const Asset& original);

template <class T>
std::shared_ptr<T> Clone(const T& original) {
  return std::dynamic_pointer_cast<T>(CloneAny(original));
}

// Whether LoadAny() has read the asset of that address in this game, so that it answers at once.
bool IsLoaded(std::string_view address);

// By its address below content/templates. A template belongs to no scene and gets no hooks.
SceneObject& Template(std::string_view address);
// Whether Template() has built it in this game, so that it answers at once.
bool IsTemplateBuilt(std::string_view address);

}  // namespace Assets
}  // namespace lf
