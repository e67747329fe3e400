/*
 * Measures and places the children of a row, a column or a grid, one axis at a time. Measuring
 * collects the children through Items and totals what they ask for; arranging collects them again,
 * divides the inner size into cells and leaves it to Place to write each child's size and
 * position. Width must be settled before height, because a grid without fixed columns or rows
 * derives its rows from its inner width.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<HorizontalLayout, VerticalLayout, GridLayout> registered;

// A child that is being destroyed gives up its place at once, even while it is still listed under
// its parent.
bool IsPresent(const SceneObject& child) {
  return child.IsActiveSelf() && child.FindRect() && !child.IsBeingDestroyed();
}

bool IsIgnored(const SceneObject& child) {
  const auto* element = child.GetComponent<LayoutElement>();
  return element && element->IsEnabled() && element->ignoreLayout;
}

int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& t) {
  t.Field("padding", &LayoutGroup::padding).Field("align", &LayoutGroup::align);
}

const std::vector<RectTransform*>& LayoutGroup::Items() {
  items.clear();
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const SceneObject& child = *Object().Child(i);
    if (IsPresent(child) && !IsIgnored(child)) items.push_back(child.FindRect());
  }
  return items;
}

// Relies on the order of LayoutAlign, three names to a row: BottomLeft is 6, so 6 % 3 = 0 gives 0
// across and 6 / 3 = 2 gives 1 down.
float LayoutGroup::Alignment(LayoutAxis axis) const {
  const int index = static_cast<int>(align);
  return static_cast<float>(axis == kAxisX ? index % 3 : index / 3) * 0.5f;
}

void LayoutGroup::Place(RectTransform& item, LayoutAxis axis, float offset, float size) const {
  constexpr Vec2 kUpperLeft{0.f, 1.f};
  // Read before the anchors change, so that the other axis keeps its present size. Once both
  // anchors share one point, the size delta is the size itself.
  Vec2 newSize = item.Size();
  newSize[axis] = size;
  if (item.AnchorMin() != kUpperLeft || item.AnchorMax() != kUpperLeft) item.SetAnchors(kUpperLeft, kUpperLeft);
  item.SetSizeDelta(newSize);

  const float edge = padding[axis] + offset;
  Vec2 position = item.AnchoredPosition();
  // Offsets run downwards but y grows upwards, hence the minus signs. An edge of 30, a size of 40
  // and a pivot of 0.5 give x = 30 + 20 = 50 and y = -30 - 20 = -50.
  position[axis] = axis == kAxisX ? edge + size * item.Pivot().x : -edge - size * (1.f - item.Pivot().y);
  item.SetAnchoredPosition(position);
}

void LayoutGroup::Digest(LayoutDigest& digest) const {
  if (const RectTransform* rect = Object().FindRect()) digest.Add(padding, align, rect->Size());
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const SceneObject& child = *Object().Child(i);
    if (IsPresent(child)) digest.Add(child.InstanceId(), child.FindRect()->LocalRect().min, child.FindRect()->Size());
  }
}

// The digest would miss a child that was taken out, moved and put back within one frame, as pooled ones are.
void LayoutGroup::OnChildrenChanged() {
  if (IsEnabled()) Layout::MarkDirty(Object());
}

void LineLayout::Describe(Type<LineLayout>& t) {
  t.Base<LayoutGroup>()
      .Field("spacing", &LineLayout::spacing)
      .Field("control", &LineLayout::control)
      .Field("expand", &LineLayout::expand)
      .Field("reverse", &LineLayout::reverse)
      .Shorthand("spacing");
}

LayoutSize LineLayout::MeasureItems(const std::vector<RectTransform*>& line, LayoutAxis axis) {
  wishes.clear();
  // An empty line is tested for because size() - 1 is unsigned and would wrap to a huge number.
  const float gaps = axis == direction && !line.empty() ? spacing * static_cast<float>(line.size() - 1) : 0.f;
  LayoutSize total{gaps, gaps, 0.f};
  for (const RectTransform* item : line) {
    LayoutSize& wish = wishes.emplace_back();
    if (Includes(control, axis)) {
      wish = Layout::Measure(item->Object(), axis);
    } else {
      const float size = ContentSizeFitter::FittedSize(*item, axis);
      wish = {size, size, 0.f};
    }
    if (Includes(expand, axis)) wish.flexible = std::max(wish.flexible, 1.f);
    for (const auto member : {&LayoutSize::min, &LayoutSize::preferred, &LayoutSize::flexible}) {
      total.*member = axis == direction ? total.*member + wish.*member : std::max(total.*member, wish.*member);
    }
  }
  return total;
}

LayoutSize LineLayout::MeasureLayout(LayoutAxis axis) {
  const LayoutSize total = MeasureItems(Items(), axis);
  return {total.min + Padding(axis), total.preferred + Padding(axis), total.flexible};
}

void LineLayout::Arrange(LayoutAxis axis) {
  const std::vector<RectTransform*>& line = Items();
  // Measured anew, because `wishes` holds one axis at a time and may have been filled for the
  // other.
  const LayoutSize total = MeasureItems(line, axis);
  const float room = InnerSize(axis);
  if (axis != direction) {
    for (size_t i = 0; i < line.size(); ++i) PlaceInCell(*line[i], axis, wishes[i], 0.f, room);
    return;
  }

  // Spare room goes to flexible children by their shares: 60 over shares of 1 and 2 gives 20 and
  // 40. Only without such children does the alignment shift the whole line.
  const float spare = std::max(room - total.preferred, 0.f);
  const float sparePerShare = total.flexible > 0.f ? spare / total.flexible : 0.f;
  // When room is short, children shrink towards their minimum by one common fraction. Minimums of
  // 20 and 40, preferred sizes of 60 and 80 and a room of 100 give (100 - 60) / (140 - 60) = 0.5,
  // so cells of 40 and 60.
  const float growth = InverseLerp(total.min, total.preferred, room);
  float offset = total.flexible > 0.f ? 0.f : spare * Alignment(axis);
  for (size_t step = 0; step < line.size(); ++step) {
    const size_t i = reverse ? line.size() - 1 - step : step;
    const float cell = Lerp(wishes[i].min, wishes[i].preferred, growth) + wishes[i].flexible * sparePerShare;
    PlaceInCell(*line[i], axis, wishes[i], offset, cell);
    offset += cell + spacing;
  }
}

// A child that may not grow stops at its preferred size and is aligned within its cell: 40 in a
// cell of 100, centred, moves by 30. The minimum wins over the cell, so a child can stick out of
// it.
void LineLayout::PlaceInCell(RectTransform& item, LayoutAxis axis, const LayoutSize& wish, float offset,
                             float cell) const {
  const bool grows = Includes(control, axis) && wish.flexible > 0.f;
  const float size = std::max(wish.min, grows ? cell : std::min(cell, wish.preferred));
  Place(item, axis, offset + (cell - size) * Alignment(axis), size);
}

void LineLayout::Digest(LayoutDigest& digest) const {
  LayoutGroup::Digest(digest);
  digest.Add(spacing, control, expand, reverse);
}

void GridLayout::Describe(Type<GridLayout>& t) {
  t.Base<LayoutGroup>()
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns)
      .Field("rows", &GridLayout::rows);
}

// Never below 1, since CellCount and Arrange divide by it. The slack keeps a rounding error from
// costing a column that fits exactly, such as the third of 100 with gaps of 10 in a width of 320:
// (320 + 10) / 110 = 3.
int GridLayout::ColumnCount(int itemCount) const {
  constexpr float kRoundingSlack = 0.01f;
  if (columns > 0) return columns;
  if (rows > 0) return std::max(DivideRoundingUp(itemCount, rows), 1);
  const float fitting = (InnerSize(kAxisX) + spacing.x + kRoundingSlack) / (cellSize.x + spacing.x);
  return Clamp(FloorToInt(fitting), 1, std::max(itemCount, 1));
}

// Counts the columns in use, not those allowed: 3 items in a grid of 5 columns are measured and
// aligned as 3.
int GridLayout::CellCount(int itemCount, LayoutAxis axis) const {
  return axis == kAxisX ? std::min(ColumnCount(itemCount), itemCount)
                        : DivideRoundingUp(itemCount, ColumnCount(itemCount));
}

float GridLayout::Span(int cellCount, LayoutAxis axis) const {
  return cellCount > 0 ? static_cast<float>(cellCount) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0.f;
}

LayoutSize GridLayout::MeasureLayout(LayoutAxis axis) {
  const int count = static_cast<int>(Items().size());
  // The width is what is being asked for, so the columns cannot be derived from it. The minimum
  // holds one column, the preferred width all items in one row.
  if (axis == kAxisX && columns <= 0 && rows <= 0) {
    return {Span(std::min(count, 1), axis) + Padding(axis), Span(count, axis) + Padding(axis)};
  }
  const float size = Span(CellCount(count, axis), axis) + Padding(axis);
  return {size, size};
}

void GridLayout::Arrange(LayoutAxis axis) {
  const std::vector<RectTransform*>& cells = Items();
  const int count = static_cast<int>(cells.size());
  const int columnCount = ColumnCount(count);
  // The block is aligned as a whole, so an unfilled last row still starts at the first column.
  const float start = (InnerSize(axis) - Span(CellCount(count, axis), axis)) * Alignment(axis);
  for (int i = 0; i < count; ++i) {
    const int index = axis == kAxisX ? i % columnCount : i / columnCount;
    Place(*cells[i], axis, start + static_cast<float>(index) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
  }
}

void GridLayout::Digest(LayoutDigest& digest) const {
  LayoutGroup::Digest(digest);
  digest.Add(cellSize, spacing, columns, rows);
}

}  // namespace lf
