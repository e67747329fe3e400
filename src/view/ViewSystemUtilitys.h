// How long a change of page waits for its elements, and the record of a live overlay.
#pragma once

#include <string>
#include <string_view>

#include "view/design/ViewPage.h"

namespace lf::ViewSystemUtilitys {

using Items = std::vector<ViewPageItem*>;
using Elements = std::vector<Ref<ViewElement>>;

struct OverlayPageStatus {
  enum class Transition { None, Show, Leave };

  ViewPage* viewPage = nullptr;
  ViewState* viewState = nullptr;   // may be null
  RoutineHandle pageChangeRoutine;  // of its leave
  Transition transition = Transition::None;

  bool IsTransition() const { return transition != Transition::None; }
};

// The engine's stored form of a member's name made into the name that the member goes by: a name that speaks of a
// material, a sprite or being active is that one; else every "m_" goes and the first letter is small ("m_Color" is
// "color").
std::string ParseEngineProperty(std::string_view name);

// The desktop stands in for an Android phone.
ViewPageItem::PlatformOption SetupPlatformDefine();

// One entry for each item, so some may be empty.
Elements InstancesOf(const Items& items);
Elements TemplatesOf(const Items& items);

// The longest delay, and at least 0.
float CalculateWaitingTimeForCurrentOnShow(const Items& viewPageItems);
float CalculateWaitingTimeForCurrentOnLeave(const Items& viewPageItems);
// The longest transition, and at most `maxClampTime`. A missing element is logged.
float CalculateTimesNeedsForOnShow(const Elements& elements, float maxClampTime = 1.f);
float CalculateTimesNeedsForOnLeave(const Elements& elements, float maxClampTime = 1.f);

}  // namespace lf::ViewSystemUtilitys
