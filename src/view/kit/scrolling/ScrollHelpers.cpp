#include "view/kit/scrolling/ScrollHelpers.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/time/GlobalTimer.h"

namespace lf {
namespace {

const RegisterTypes<UI_ScrollbarAutoFade, UI_ScrollRectDragClamp> registered;

}  // namespace

void UI_ScrollbarAutoFade::Describe(Type<UI_ScrollbarAutoFade>& t) {
  t.Field("transitionSpeed", &UI_ScrollbarAutoFade::transitionSpeed);
}

void UI_ScrollbarAutoFade::OnStarted() {
  scrollRect = &Object().RequireComponent<ScrollView>();
  const auto remember = [](const Ref<Scrollbar>& scrollbar) {
    Graphic* graphic = scrollbar ? scrollbar->TargetGraphic() : nullptr;
    return graphic ? Bar{graphic, graphic->GetColor()} : Bar{};
  };
  bars = {remember(scrollRect->horizontalScrollbar), remember(scrollRect->verticalScrollbar)};
}

void UI_ScrollbarAutoFade::OnFrame() {
  for (const LayoutAxis axis : {kAxisX, kAxisY}) {
    const auto& [graphic, shownColor] = bars[axis];
    if (!graphic) continue;
    const bool isMoving = std::abs(scrollRect->velocity[axis]) > 0.f;
    const Color target = isMoving ? shownColor : shownColor.WithAlpha(0.f);
    graphic->SetColor(Lerp(graphic->GetColor(), target, transitionSpeed * GlobalTimer::DeltaTime()));
  }
}

void UI_ScrollRectDragClamp::Describe(Type<UI_ScrollRectDragClamp>& t) {
  t.Field("minMax", &UI_ScrollRectDragClamp::minMax);
}

void UI_ScrollRectDragClamp::OnStarted() {
  scrollRect = &Object().RequireComponent<ScrollView>();
  scrollRect->onValueChanged.Add(this, [this](Vec2 value) { ClampDragValue(value); });
}

void UI_ScrollRectDragClamp::ClampDragValue(Vec2 value) {
  const float allowed = Clamp(value.y, minMax.x, minMax.y);
  if (allowed != value.y) scrollRect->verticalScrollbar->SetValue(allowed);
}

}  // namespace lf
