// Runs the layout groups and size fitters: once a frame, after the late steps, and only where something has changed.
#pragma once

#include <cstdint>

#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace lf {

namespace Layout {

// Has the layout that the object takes part in rebuilt in this frame.
void MarkDirty(SceneObject& object);
// Lays out the object and everything active below it at once.
void RebuildNow(SceneObject& object);
// Does all rebuilds that are due.
void Flush();
// What the object's enabled components ask for together; no number is negative.
LayoutSize Measure(const SceneObject& object, LayoutAxis axis);
// How many layouts this game has rebuilt.
int RebuildCount();

}  // namespace Layout

// A digest of the values that a layout depends on.
class LayoutDigest {
 public:
  template <class... Values>
  void Add(const Values&... values) {
    (AddOne(values), ...);
  }
  bool operator==(const LayoutDigest&) const = default;

 private:
  template <class Number>
  void AddOne(Number number) {
    AddFloat(static_cast<float>(number));
  }
  void AddOne(Vec2 vector) { Add(vector.x, vector.y); }
  void AddOne(Vec4 vector) { Add(vector.x, vector.y, vector.z, vector.w); }
  void AddFloat(float value);

  uint64_t hash = 0;
};

// Base of the layout components. While one is enabled its digest is compared once a frame, so its settings are plain
// fields and whoever resizes a rectangle need not know that a layout depends on it.
class LayoutComponent : public Component {
 protected:
  virtual void Digest(LayoutDigest& digest) const = 0;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class LayoutSystem;

  LayoutDigest lastDigest;
  size_t listIndex = 0;
};

// Sets the size of its own rectangle or the places of its children.
class LayoutController : public LayoutComponent {
 public:
  virtual void Arrange(LayoutAxis axis) = 0;
  virtual bool ArrangesChildren() const { return false; }
};

}  // namespace lf
