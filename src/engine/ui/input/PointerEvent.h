// What a component implements to hear the pointer. An event goes to the nearest object, from the graphic that was hit
// upwards, that has an enabled component of the right kind, and there to all such components.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lf {

class SceneObject;

// Positions are screen pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  float scroll = 0.f;    // wheel notches, positive away from the player
  Ref<SceneObject> hit;  // the object of the front graphic under the pointer
};

class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // Comes wherever the pointer is by then, and early when another object takes the press over as a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
};

// A press and a release on the same object.
class IClickHandler {
 public:
  virtual ~IClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent&) = 0;
};

// Unlike the others, these reach every object above the graphic that was hit.
class IHoverHandler {
 public:
  virtual ~IHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // Reaches every object above the graphic that was hit, at the press that may become a drag.
  virtual void OnDragPrepared(const PointerEvent&) {}
  // A handler that declines the movement so far passes the drag on to an object above that wants it.
  virtual bool WantsDrag(Vec2 /*movement*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// A drag ended over this object.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(const PointerEvent&) = 0;
};

// The wheel turned over this object. It goes on to the objects above until one takes it, so that a handler that only
// listens, as a button's sound does, leaves the list around the button to scroll.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent&) = 0;
  virtual bool TakesScroll() const { return true; }
};

// The object became, or ceased to be, UiInput::Selected().
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

}  // namespace lf
