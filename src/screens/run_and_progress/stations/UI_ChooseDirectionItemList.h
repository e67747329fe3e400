// The roads of a fork: a toggle for each, the texts of the selected one, and the button that tells the fork.
#pragma once

#include <optional>

#include "stage/NodeStage.h"
#include "view/elements/ViewElementLifeCycle.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

class Sprite;
class StagePatternSelectNextNodeStage;
class ToggleGroup;

class UI_ChooseDirectionItemList : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  Ref<StagePatternSelectNextNodeStage> patternSelectNextNodeStage;

  static void Describe(Type<UI_ChooseDirectionItemList>& t);

  // The fork calls these in this order.
  void Init();
  void OnShow();
  void ShowItems();
  void OnLeave() { itemPool.RecoveryAll(); }

  void OnClickOKButton();
  void OnBeforeLeave() override;

 protected:
  void OnCreated() override;

 private:
  void Select(int index, const NodeStage::NextNodeInfo& road);
  static void SetText(const NodeStage::NextNodeInfo& road);

  Ref<ViewElement> itemTemplate;
  Ref<SceneObject> itemConatiner;
  Ref<ToggleGroup> toggleGroup;
  std::shared_ptr<Sprite> leftIcon, middleIcon, rightIcon;

  ViewElementRequestedPool itemPool;
  std::optional<int> selectIndex;
};

}  // namespace lf
