// Small parts of the home page.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Image;
class UI_ProgressBar;

// Counts the stars of the crown, and pays out its chest when it is full.
class UI_CrownCollectBtn : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_CrownCollectBtn>& t);
  void RefreshView();
  void OnStartShow() override { RefreshView(); }

 protected:
  void OnCreated() override;

 private:
  Ref<UI_ProgressBar> progressBar;
  Ref<Image> btnBackground;
  Material shineMaterial;
  Ref<Button> button;
};

// The current character, hovering over the island. Each child is a figure, named by its character's id.
class UI_HomeHero : public ViewElementLifeCycle {
 public:
  void OnStartShow() override;
};

// The frame around the page: four quarters that meet in its middle, in the colour of the scenery.
class UI_WelcomBoarder : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_WelcomBoarder>& t);
  void RefreshSize();
  void RefreshColor();
  void OnStartShow() override;

 private:
  Ref<RectTransform> flower_LB, flower_RB, flower_LT, flower_RT;
  Ref<RectTransform> WelcomBoarderBG_LB, WelcomBoarderBG_RB, WelcomBoarderBG_LT, WelcomBoarderBG_RT;
  std::vector<Ref<Image>> colorImgs;
  Color lastColor = Color::Clear();
};

}  // namespace lf
