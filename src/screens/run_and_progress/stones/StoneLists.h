// The lists of stones: the installed slots, their rank effects, the stones that are not installed, and a plain row.
#pragma once

#include "engine/core/Math.h"
#include "progression/stones/StoneStatus.h"
#include "view/elements/ViewElementLifeCycle.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

class Button;
class RectTransform;
class ScrollView;
class UI_StoneBox;

class UI_StoneInstallSlots : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_StoneInstallSlots>& t);

  void RefreshView();
  // The tile that the tutorial points at: that of the last filled slot. Null when no stone was ever installed.
  Button* GetFirstOnBox() const;

  void OnBeforeShow() override { RefreshView(); }

 protected:
  void OnCreated() override;

 private:
  void GeneratorStone(const std::shared_ptr<StoneStatus>& stone);
  void OfferStones();

  Ref<ScrollView> scrollRect;
  Ref<ViewElement> stoneBox;
  Ref<ViewElement> slot;  // a button that links "stone" and "equip"
  Ref<SceneObject> slotRoot;
  ViewElementRequestedPool stoneBoxPool;
  ViewElementRequestedPool installSlotPool;
  Ref<UI_StoneBox> firstBox;
};

class UI_StoneEffectBox : public Component, public IViewElementLifeCycle {
 public:
  static void Describe(Type<UI_StoneEffectBox>& t);

  void RefreshView();
  void OnStartShow() override;

 protected:
  void OnCreated() override { abalityTextPool = ViewElementRequestedPool(abalityText); }

 private:
  Ref<ViewElement> abalityText;  // links "Text", "Icon1" and "Icon2"
  Ref<SceneObject> abalityTextRoot;
  ViewElementRequestedPool abalityTextPool;
};

// One element serves inside the goddess page and as an overlay.
class UI_StoneScrollView : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  Ref<RectTransform> scrollViewContent;
  std::vector<Ref<UI_StoneBox>> currentStoneBoxList;

  static void Describe(Type<UI_StoneScrollView>& t);

  void RefreshView();
  void RecoveryStoneBox();
  void ClosePage();

  void OnBeforeShow() override { RefreshView(); }
  void OnStartShow() override;
  void OnBeforeLeave() override { RecoveryStoneBox(); }

 protected:
  void OnCreated() override;

 private:
  void GenerateStoneBox(const std::shared_ptr<StoneStatus>& stone);

  Ref<ScrollView> scrollRect;
  Ref<ViewElement> stoneBoxViewElement;
  ViewElementRequestedPool viewElementRequestedPool;
};

// Tiles of one size, which its screen adds one by one.
class UI_StoneQuickScrollView : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_StoneQuickScrollView>& t);

  // Null gives a blank tile.
  void GenerateStoneBox(std::shared_ptr<StoneStatus> stone);
  void RecoveryStoneBox() { viewElementRequestedPool.RecoveryAll(); }

  void OnBeforeLeave() override { RecoveryStoneBox(); }

 protected:
  void OnCreated() override;

 private:
  Ref<ViewElement> stoneBoxViewElement;
  Ref<SceneObject> scrollViewContent;
  Vec2 itemSize{210.f, 280.f};
  ViewElementRequestedPool viewElementRequestedPool;
};

// Marks an install slot.
class UI_StoneUpgradeSlot : public ViewElementLifeCycle {};

}  // namespace lf
