// Components that place their object's active children in a row, a column or a grid. They anchor each child to the
// upper left corner and leave its pivot, rotation and scale alone.
#pragma once

#include <vector>

#include "engine/ui/layout/LayoutElement.h"

namespace lf {

LF_ENUM(LayoutAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

class LayoutGroup : public LayoutController, public ILayoutElement {
 public:
  Vec4 padding{0.f};  // left, top, right, bottom
  LayoutAlign align = LayoutAlign::Top;

  bool ArrangesChildren() const override { return true; }
  static void Describe(Type<LayoutGroup>& t);

 protected:
  // Good until the next call.
  const std::vector<RectTransform*>& Items();
  float Padding(LayoutAxis axis) const { return padding[axis] + padding[axis + 2]; }
  float InnerSize(LayoutAxis axis) const { return GetRect().Size()[axis] - Padding(axis); }
  // How much of the spare room lies before the children.
  float Alignment(LayoutAxis axis) const;
  // `offset` is measured rightwards or downwards from the padding.
  void Place(RectTransform& item, LayoutAxis axis, float offset, float size) const;

  void Digest(LayoutDigest& digest) const override;
  void OnChildrenChanged() override;

 private:
  std::vector<RectTransform*> items;
};

class LineLayout : public LayoutGroup {
 public:
  float spacing = 0.f;
  // On these axes children get the size that they ask for; on the others they keep their own.
  LayoutAxes control = LayoutAxes::None;
  // On these axes children share the spare room: they grow if controlled, and else move apart.
  LayoutAxes expand = LayoutAxes::None;
  bool reverse = false;

  LayoutSize MeasureLayout(LayoutAxis axis) override;
  void Arrange(LayoutAxis axis) override;
  static void Describe(Type<LineLayout>& t);

 protected:
  explicit LineLayout(LayoutAxis direction) : direction(direction) {}

 private:
  // Fills `wishes`, and gives their total without the padding.
  LayoutSize MeasureItems(const std::vector<RectTransform*>& line, LayoutAxis axis);
  void PlaceInCell(RectTransform& item, LayoutAxis axis, const LayoutSize& wish, float offset, float cell) const;
  void Digest(LayoutDigest& digest) const override;

  LayoutAxis direction;
  std::vector<LayoutSize> wishes;
};

class HorizontalLayout : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(kAxisX) { align = LayoutAlign::Center; }
};

class VerticalLayout : public LineLayout {
 public:
  VerticalLayout() : LineLayout(kAxisY) {}
};

// Equal cells, filled row by row. Without a number of columns or rows, as many columns as fit.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100.f};
  Vec2 spacing{0.f};
  int columns = 0;
  int rows = 0;  // counts only while `columns` is 0

  LayoutSize MeasureLayout(LayoutAxis axis) override;
  void Arrange(LayoutAxis axis) override;
  static void Describe(Type<GridLayout>& t);

 private:
  int ColumnCount(int itemCount) const;
  int CellCount(int itemCount, LayoutAxis axis) const;
  float Span(int cellCount, LayoutAxis axis) const;
  void Digest(LayoutDigest& digest) const override;
};

}  // namespace lf
