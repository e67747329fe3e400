// The base of the components that play clips. While enabled they are stepped each frame, after tweens and routines.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace lf {

class ClipPlayer;
class ContentNode;

// The cache lines that a component reads at every frame, which the runner asks for a few components ahead. Addresses
// only: a stale one costs a wasted fetch and nothing more.
class FrameMemory {
 public:
  void Add(const void* start, size_t bytes);

 private:
  friend class AnimationRunner;

  static constexpr size_t kMostLines = 28;
  std::array<const void*, kMostLines> lines{};
  size_t count = 0;
};

class AnimationComponent : public Component {
 public:
  float speed = 1.f;  // 0 holds the pose; it never runs backwards
  bool unscaledTime = false;

  static void Describe(Type<AnimationComponent>& t);

 protected:
  void OnEnabled() override;
  // An exception is logged and disables the component.
  virtual void Advance(float seconds) = 0;
  // Beyond the component and its object, what Advance reads. Asked when the component is enabled.
  virtual void NoteFrameMemory(FrameMemory&) const {}

 private:
  friend class AnimationRunner;

  bool isInRunner = false;
};

}  // namespace lf
