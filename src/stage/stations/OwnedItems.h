// What the hero has taken at the stations of this run, in the order taken, as the pause menu shows it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lf {

class Sprite;

struct OwnedItem {
  std::shared_ptr<Sprite> image;
  std::string description;  // translated, for the level that is owned
  bool hideInOwnedList = false;
};

namespace OwnedItems {

// TODO: the meditation station's ownedMeditationItem and the shop's ownedShopItem.
inline std::vector<OwnedItem> Blessings() { return {}; }
inline std::vector<OwnedItem> ShopItems() { return {}; }

}  // namespace OwnedItems
}  // namespace lf
