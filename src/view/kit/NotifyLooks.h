// The ways in which a red dot shows.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "view/kit/UI_Notify.h"

namespace lf {

class Image;
class Localize;
class UI_BtnVisualControl;
class UI_BtnVisualControlPalette;

// Switches objects on and off.
class UI_NotifySceneObject : public UI_Notify {
 public:
  Ref<SceneObject> notifyDot;
  std::vector<Ref<SceneObject>> notifySceneObjects;

  static void Describe(Type<UI_NotifySceneObject>& t);
  void convertToArray() { notifySceneObjects = {notifyDot}; }
  void ApplyNotify(bool showNotify) override;
};

// Repaints a button.
class UI_NotifyBtnVisualize : public UI_Notify {
 public:
  Ref<UI_BtnVisualControl> notifyTarget;
  std::shared_ptr<UI_BtnVisualControlPalette> orignalPalette;
  std::shared_ptr<UI_BtnVisualControlPalette> notifylPalette;

  static void Describe(Type<UI_NotifyBtnVisualize>& t);
  void ApplyNotify(bool showNotify) override;
};

// Gives a picture a material.
class UI_NotifyMaterial : public UI_Notify {
 public:
  Ref<Image> target;
  Material notifyMaterial;

  static void Describe(Type<UI_NotifyMaterial>& t);
  void ApplyNotify(bool showNotify) override;
};

// Shows an element, which must not carry a notifier itself.
class UI_NotifyViewElement : public UI_Notify {
 public:
  Ref<ViewElement> notifyDot;

  static void Describe(Type<UI_NotifyViewElement>& t);
  void ApplyNotify(bool showNotify) override;
};

// Ends a text with the dot's glyph.
class UI_NotifyTextLabel : public UI_Notify {
 public:
  Ref<Localize> localize;  // the object's own unless content names another
  bool showDot = false;

  static void Describe(Type<UI_NotifyTextLabel>& t);
  void ApplyNotify(bool showNotify) override;

 protected:
  void OnCreated() override;
};

// The same glyph on the text of its own object, at a screen's command.
class UI_RedotChecker : public Component {
 public:
  // Shows when the text is next localised.
  void SetReddot(bool show) { showDot = show; }

 protected:
  void OnCreated() override;

 private:
  bool showDot = false;
};

}  // namespace lf
