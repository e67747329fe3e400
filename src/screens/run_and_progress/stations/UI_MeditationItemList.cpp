/*
 * Shows a blessing in its slot as a picture and a title, and registers both the slot and its list.
 */
#include "screens/run_and_progress/stations/UI_MeditationItemList.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"

namespace lf {
namespace {
const RegisterTypes<UI_MeditationItemViewer, UI_MeditationItemList> registered;
}

void UI_MeditationItemViewer::Describe(Type<UI_MeditationItemViewer>& t) {
  t.Base<UI_ItemViewerBase>()
      .Field("itemImage", &UI_MeditationItemViewer::itemImage)
      .Field("itemText", &UI_MeditationItemViewer::itemText);
}

// Sets both parts on every refresh, so nothing of the slot's former offer remains.
void UI_MeditationItemViewer::FreshViewer(const StageStationItemDataUsageBase& data) {
  itemImage->SetSprite(data.itemData->image);
  itemText->SetText(data.LocalizedTitle());
}

}  // namespace lf
