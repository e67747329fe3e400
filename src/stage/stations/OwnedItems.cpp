/*
 * Turns what the two station controllers hold into plain records, so that a caller needs to know
 * neither of them.
 */
#include "stage/stations/OwnedItems.h"

#include "stage/stations/MeditationController.h"
#include "stage/stations/ShopController.h"

namespace lf {
namespace {

// Keeps order and duplicates: a blessing taken twice gives two entries, and an empty list gives
// none.
template <class Usage>
std::vector<OwnedItem> Summarise(const std::vector<std::shared_ptr<Usage>>& taken) {
  std::vector<OwnedItem> items;
  for (const auto& usage : taken) {
    items.push_back({usage->itemData->image, usage->LocalizedDescription(), usage->itemData->hideInOwnedList,
                     usage->GetLevelData().effects});
  }
  return items;
}

}  // namespace

std::vector<OwnedItem> OwnedItems::Blessings() {
  return Summarise(MeditationController::Instance().ownedMeditationItem);
}

std::vector<OwnedItem> OwnedItems::ShopItems() { return Summarise(ShopController::Instance().ownedShopItem); }

}  // namespace lf
