// Three ways for the toggle on the same object to show whether it is on.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace lf {

class Animator;
class Image;
class Sprite;
class Toggle;

// Sets its animator's flag "ToggleIsOn" and lights its tips. Being disabled switches the toggle off.
class UI_Toggle : public Component {
 public:
  Ref<Toggle> toggle;  // found at creation
  // The tips glow once the toggle has come in, to invite a first tap.
  bool isNeedFirstGlow = false;
  bool isFirstLoop = true;
  std::vector<Ref<SceneObject>> GlowTipObjs;
  bool UseAnimatorIsOn = true;

  void SetGlowTipObjs(bool on);
  // For the other toggles below the same parent.
  void SetGroupOtherGlowTipObjs(bool on);
  void SetToggleIsOnAnimatorBool(bool isOn);

  static void Describe(Type<UI_Toggle>& t);

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDisabled() override;

 private:
  Ref<Animator> animator;
  std::vector<Ref<UI_Toggle>> otherUIToggles;
};

// Lets the UI_Toggle on its object follow the animator's states "In", "Loop" and "Out".
class UI_Toggle_StateBehaviour : public Component {
 protected:
  void OnCreated() override;

 private:
  void OnStateEnter(Animator& animator, std::string_view state);
};

// Shows one of two objects.
class UI_SwitchToggle : public Component {
 public:
  Ref<SceneObject> imageOn;
  Ref<SceneObject> imageOff;

  void SetToggleIsOnAnimatorBool(bool isOn);

  static void Describe(Type<UI_SwitchToggle>& t);

 protected:
  void OnCreated() override;
};

// Gives an image one of two pictures.
class UI_ToggleChangeSprite : public Component {
 public:
  Ref<Image> target;
  std::shared_ptr<Sprite> onSprite;
  std::shared_ptr<Sprite> offSprite;

  void onValueChanged(bool isOn);

  static void Describe(Type<UI_ToggleChangeSprite>& t);

 protected:
  void OnStarted() override;
};

}  // namespace lf
