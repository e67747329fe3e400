// The smallest design assets: one value that several others share by reference, and a list of sprites.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/AssetSingleton.h"

namespace lf {

class Sprite;

class FloatVariable : public Asset {
 public:
  float Value = 0.f;
  static void Describe(Type<FloatVariable>& t);
};

class IntVariable : public Asset {
 public:
  int value = 0;
  static void Describe(Type<IntVariable>& t);
};

class StringVariable : public Asset {
 public:
  std::string value;
  static void Describe(Type<StringVariable>& t);
};

class SpriteList : public Asset {
 public:
  std::vector<std::shared_ptr<Sprite>> spriteList;

  int Count() const { return static_cast<int>(spriteList.size()); }
  // Both give null where there is no such sprite.
  std::shared_ptr<Sprite> Get(int index) const;
  std::shared_ptr<Sprite> GetRandom() const;

  static void Describe(Type<SpriteList>& t);
};

class ParameterData : public AssetSingleton<ParameterData> {};

// Hints for a design editor. They change nothing in the game.
struct ReadOnlyAttribute {};
struct MarginDrawerAttribute {};

}  // namespace lf
