// The blessings and shop items of this run as icons. Touching one tells what it does.
#pragma once

#include <vector>

#include "view/elements/ViewElementPools.h"

namespace lf {

struct OwnedItem;

class UI_GamePlayInfoOwnedItemList : public ViewElementLifeCycle {
 public:
  Ref<SceneObject> meditationContainer;
  // Rows take their template and their size from these two in turn.
  std::vector<Ref<SceneObject>> meditationRowTemplate;
  std::vector<int> rowItemCount{4, 3};
  Ref<ViewElement> meditationItemTemplate;
  Ref<SceneObject> shopContainer;
  Ref<ViewElement> shopItemTemplate;

  static void Describe(Type<UI_GamePlayInfoOwnedItemList>& t);

  void Init();
  void RemoveItems();
  void CreateMeditationItems(const std::vector<OwnedItem>& items);
  void CreatShopItems(const std::vector<OwnedItem>& items);

  void OnStartShow() override;
  void OnBeforeLeave() override;

 private:
  size_t RowOf(size_t k) const;
  SceneObject& OpenRow(size_t index);
  void Bind(ViewElement& icon, const OwnedItem& item);
  Routine RebuildLayouts();

  ViewElementRequestedPool meditationItemPool;
  ViewElementRequestedPool shopItemPool;
  std::vector<Ref<SceneObject>> meditationRowList;
  bool isInit = false;
};

}  // namespace lf
