// The page "Cabin": four sections, one below the other, that scroll a scene in the world along, and their menu.
#pragma once

#include <vector>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Image;
class ScrollView;
class UI_ScrollSnap;

class UI_CabinMenu : public Component {
 public:
  enum class CabinMenuState { Nothing = -1, Advanture, Chest, Stone, StarDust };

  CabinMenuState currentState = CabinMenuState::Nothing;

  static void Describe(Type<UI_CabinMenu>& t);
  void SetMenuState(CabinMenuState state);

 protected:
  void OnStarted() override;

 private:
  struct CabinMenuButton {
    Ref<SceneObject> entry;
    Ref<Image> image;
  };

  void Highlight(const CabinMenuButton& button);

  Ref<SceneObject> CabinMenuButtonRoot;  // its children are buttons, each with a picture as its first child
  Ref<RectTransform> btnBackground;      // moves to the selected entry
  Ref<UI_ScrollSnap> verticalScrollSnap;
  Color highlightColor;
  Color normalColor;
  std::vector<CabinMenuButton> CabinMenuButtons;
};

class UI_CabinScrollView : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_CabinScrollView>& t);

  // World units that the scene travels in a full scroll of a content that high.
  static float UItoSpriteRateConverter(float height) { return height * -0.0089175f + 15.2f; }
  // 1 is the top.
  static UI_CabinMenu::CabinMenuState SectionAt(float position);

  void SyncPosition(Vec2 value);
  void SlideToTarget(int index);
  void OnStartBtnClick();
  void OnScrollDownBtnClick() { cabinMenu->SetMenuState(UI_CabinMenu::CabinMenuState::Chest); }
  void CabinSceneOpen() { isCabinSceneEnabled = true; }
  void CabinSceneClose() { isCabinSceneEnabled = false; }

  void OnBeforeShow() override;
  void OnStartLeave() override { CabinSceneClose(); }

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void FadeSections(int selected);

  Ref<ScrollView> scrollRect;
  Ref<UI_CabinMenu> cabinMenu;
  std::vector<Ref<Image>> blackBG;  // dims each section
  bool isCabinSceneEnabled = false;
};

}  // namespace lf
