// The goddess page, where stones are installed, and its overlay of the blessings that their points earn.
#pragma once

#include "engine/core/Math.h"
#include "view/elements/ViewElementLifeCycle.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

class Button;
class Localize;
class RectTransform;
class ScrollView;
class Text;
class UI_CharacterInfoValueList;
class UI_StoneEffectBox;
class UI_StoneInstallSlots;

class UI_GoddnessStone : public Component, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  Ref<UI_StoneInstallSlots> stoneInstallSlots;
  Ref<ScrollView> scrollRectMain;

  static void Describe(Type<UI_GoddnessStone>& t);

  // Also works while the page is away. `pullScrollView` brings the slots back into view.
  void RefreshView(bool pullScrollView);
  void FreshCharacterInfo(bool juicy);
  UI_StoneInstallSlots& Get_StoneInstallSlots() const { return *stoneInstallSlots; }

  void OnStartShow() override;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void FreshMeditationPointValue();
  // Lifts the goddess scene as the page scrolls. `position` is 1 at the top.
  void SyncScrollPosition(float position);
  float UItoSpriteScrollRate() const;

  Ref<RectTransform> scrollViewWrapper;  // grows with the stone list
  Ref<SceneObject> stoneListHolder;
  Ref<Button> CharacterChooseBtn;
  Ref<Button> characterInvisibleBtn;
  Ref<Button> meditationPointInfoBtn;
  Ref<UI_StoneEffectBox> ui_StoneEffectBox;
  Ref<UI_CharacterInfoValueList> valueList;
  Ref<Localize> levelText;
  float syncScrollInfluence = 1.f;
};

class UI_BlessInfoWindow : public Component, public IViewElementLifeCycle {
 public:
  static void Describe(Type<UI_BlessInfoWindow>& t);

  void RefreshView();
  void OnStartShow() override { RefreshView(); }

 protected:
  void OnCreated() override;

 private:
  // Gives the level at which blessings are offered.
  int FreshMeditationPointValue();
  void GenerateItemInfo(int level);

  Ref<ViewElement> infoBar;  // links "Text" and "Icon"
  ViewElementRequestedPool pool;
  Ref<SceneObject> root;
  Ref<Button> leaveBtn;
  Ref<Text> levelText;
};

}  // namespace lf
