// The base of the components that play clips. While enabled they are stepped each frame, after tweens and routines.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace lf {

class ClipPlayer;
class ContentNode;

class AnimationComponent : public Component {
 public:
  float speed = 1.f;  // 0 holds the pose; it never runs backwards
  bool unscaledTime = false;

  static void Describe(Type<AnimationComponent>& t);

 protected:
  void OnEnabled() override;
  // An exception is logged and disables the component.
  virtual void Advance(float seconds) = 0;

 private:
  friend class AnimationRunner;

  bool isInRunner = false;
};

}  // namespace lf
