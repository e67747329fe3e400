/*
 * Each alignment becomes an axis and a share of the span between the outermost objects, and Align
 * does the moving. Only world positions along that axis change.
 */
#include "foundation/helpers/BrindleAlignUtility.h"

#include "engine/scene/Transform.h"

namespace lf::BrindleAlignUtility {
namespace {

using Axis = float Vec3::*;

// Puts each object at `share` of the way from the lowest to the highest; without a share they are spread evenly.
void Align(std::vector<Transform*> elements, Axis axis, std::optional<float> share) {
  // Spreading divides by the count less one, which a single object would make zero.
  if (!share && elements.size() < 2) Throw<std::invalid_argument>("You have to select more than 1 object.");
  if (elements.empty()) return;

  const auto coordinate = [axis](const Transform* element) { return element->Position().*axis; };
  // The vector is a copy, so the caller's order stays. Sorting finds both ends and keeps spread
  // objects in their present sequence; ties keep the order given.
  std::ranges::stable_sort(elements, {}, coordinate);
  // Both ends are read before anything moves, since the loop moves these objects too.
  const float lowest = coordinate(elements.front());
  const float highest = coordinate(elements.back());
  for (size_t i = 0; i < elements.size(); ++i) {
    Vec3 position = elements[i]->Position();
    // Objects at 0, 1 and 10 spread to 0, 5 and 10. With a share of 0.5 all go to 5, the middle of
    // the span and not the mean.
    position.*axis = std::lerp(lowest, highest, share ? *share : static_cast<float>(i) / (elements.size() - 1));
    elements[i]->SetPosition(position);
  }
}

}  // namespace

void SetHorizontalAlign(const std::vector<Transform*>& elements, AlignHorizontal alignHorizontal) {
  switch (alignHorizontal) {
    case AlignHorizontal::Left: return Align(elements, &Vec3::x, 0.f);
    case AlignHorizontal::Center: return Align(elements, &Vec3::x, 0.5f);
    case AlignHorizontal::Right: return Align(elements, &Vec3::x, 1.f);
    case AlignHorizontal::Average: return Align(elements, &Vec3::x, std::nullopt);
  }
}

// y grows upwards, so Top is the full share and Bottom is 0.
void SetVerticalAlign(const std::vector<Transform*>& elements, AlignVertical alignVertical) {
  switch (alignVertical) {
    case AlignVertical::Top: return Align(elements, &Vec3::y, 1.f);
    case AlignVertical::Center: return Align(elements, &Vec3::y, 0.5f);
    case AlignVertical::Bottom: return Align(elements, &Vec3::y, 0.f);
    case AlignVertical::Average: return Align(elements, &Vec3::y, std::nullopt);
  }
}

}  // namespace lf::BrindleAlignUtility
