#include "view/kit/scrolling/UI_CardScroll.h"

#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace lf {
namespace {

const RegisterTypes<UI_CardScroll> registered;

float SecondsToCover(float distance, float speed, float acceleration) {
  const float root = std::sqrt(std::abs(speed * speed - 2.f * acceleration * distance));
  return std::min(std::abs((root - speed) / acceleration), std::abs((root + speed) / acceleration));
}

}  // namespace

void UI_CardScroll::Describe(Type<UI_CardScroll>& t) {
  using Self = UI_CardScroll;
  t.Field("targetCell", &Self::targetCell)
      .Field("layoutGroup", &Self::layoutGroup)
      .Field("scroll", &Self::scroll)
      .Field("content", &Self::content)
      .Field("declineVelocity", &Self::declineVelocity)
      .Field("timeMin", &Self::timeMin)
      .Field("timeMax", &Self::timeMax)
      .Field("direction", &Self::direction)
      .Method("FreshCellRect", &Self::FreshCellRect);
}

void UI_CardScroll::StopTween() {
  if (!declineRoutine.IsRunning()) return;
  declineRoutine.Stop();
  KillTweens(content);
}

void UI_CardScroll::Settle() {
  if (!declineRoutine.IsRunning()) declineRoutine = StartRoutine(DirectionTween());
}

Routine UI_CardScroll::DirectionTween() {
  const LayoutAxis axis = Has(Direction::Horizontal) ? kAxisX : kAxisY;
  const float unit = targetCell->Size()[axis];
  const float start = content->AnchoredPosition()[axis];
  const float speed = scroll->velocity[axis];
  const float acceleration = -Sign(speed) * std::abs(declineVelocity);
  scroll->StopMovement();

  float seconds = std::abs(speed / acceleration);
  const float freeEnd = start + (seconds <= timeMin ? 0.f : speed * seconds / 2.f);
  const float lastCard = -unit * static_cast<float>(std::max(content->Object().ChildCount() - 1, 0));
  const float end = Clamp(freeEnd, lastCard, 0.f);
  if (end != freeEnd) seconds = SecondsToCover(end - start, speed, acceleration);

  const float target = -unit * static_cast<float>(RoundToInt(std::abs(end) / unit));
  if (start == target) co_return;
  seconds = Clamp(seconds, timeMin, timeMax);
  co_await (axis == kAxisX ? TweenAnchoredX(content, target, seconds) : TweenAnchoredY(content, target, seconds));
}

void UI_CardScroll::FreshCellRect() {
  const bool isRow = Has(Direction::Horizontal);
  if (!isRow && !Has(Direction::Vertical))
    Throw("[UI_CardScroll] {} 的 UI_CardScroll 沒有設定 Direction。", Object().name);
  layoutGroup->cellSize = targetCell->Size();
  layoutGroup->rows = isRow ? 1 : 0;
  layoutGroup->columns = isRow ? 0 : 1;
}

}  // namespace lf
