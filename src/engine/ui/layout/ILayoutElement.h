// How a component tells layout groups and size fitters what room its object wants.
#pragma once

namespace lf {

// Also the index of a vector's component.
enum LayoutAxis { kAxisX, kAxisY };

// A negative number leaves the matter to the object's other components.
struct LayoutSize {
  float min = -1.f;
  float preferred = -1.f;
  float flexible = -1.f;  // its share of the room that is left over
};

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Heights are asked for after widths have been set.
  virtual LayoutSize MeasureLayout(LayoutAxis axis) = 0;
};

}  // namespace lf
