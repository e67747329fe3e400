// What the hero has taken at the stations of this run, in the order taken, as the pause menu shows it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/EffectInfo.h"

namespace lf {

class Sprite;

struct OwnedItem {
  std::shared_ptr<Sprite> image;
  std::string description;  // translated, for the level that is owned
  bool hideInOwnedList = false;
  std::vector<EffectInfo> effects;
};

namespace OwnedItems {

std::vector<OwnedItem> Blessings();
std::vector<OwnedItem> ShopItems();

}  // namespace OwnedItems
}  // namespace lf
