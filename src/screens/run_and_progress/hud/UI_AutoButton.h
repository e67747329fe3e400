// Lets the hero steer itself, once the tutorial is passed and where the chapter allows it.
#pragma once

#include "engine/render/Material.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Animator;
class Button;
class Image;
class UiGradient;

class UI_AutoButton : public Component, public IViewElementLifeCycle {
 public:
  Ref<Button> button;
  Color activeVertex1, activeVertex2;
  Color normalVertex1, normalVertex2;
  Ref<UiGradient> bgGadient;
  Ref<Image> bgImage;
  Ref<SceneObject> glow;
  Ref<SceneObject> autoView;
  Ref<Animator> tweenAnimation;  // moves only while auto is on
  Material shineMaterial;

  static void Describe(Type<UI_AutoButton>& t);

  static bool IsAvailable();
  static bool IsAuto();
  void SwitchAuto();
  void RefreshView();
  void OnStartShow() override { RefreshView(); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace lf
