// The blessings on the meditation station's page.
#pragma once

#include "screens/run_and_progress/stations/StageStationItemListBase.h"

namespace lf {

class Image;
class Text;

class UI_MeditationItemViewer : public UI_ItemViewerBase {
 public:
  static void Describe(Type<UI_MeditationItemViewer>& t);
  // Called by the list's refresh, only for slots that have an offer.
  void FreshViewer(const StageStationItemDataUsageBase& data) override;

 private:
  Ref<Image> itemImage;
  Ref<Text> itemText;
};

// Adds nothing to the base, but gives the list a type of its own to register.
class UI_MeditationItemList : public StageStationItemListBase {};

}  // namespace lf
