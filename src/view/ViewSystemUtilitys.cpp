/*
 * Reduces the items of a page to the single times that a page change pauses for. Items are first
 * turned into elements, either instances or templates, whose longest in or out duration is then
 * capped; delays are read from the items directly and have no cap. The name parsing stands apart
 * from this, and nothing here keeps state between calls.
 */
#include "view/ViewSystemUtilitys.h"

#include <cctype>

#include "engine/core/Strings.h"
#include "view/ViewSystemLog.h"
#include "view/elements/ViewElement.h"

namespace lf::ViewSystemUtilitys {

std::string ParseEngineProperty(std::string_view name) {
  const std::string lower = Strings::ToLower(name);
  // The first kind found wins, so "m_SpriteMaterial" gives "material". Names without a kind keep
  // their inner capitals: "m_FillAmount" gives "fillAmount".
  for (const char* kind : {"material", "sprite", "active"}) {
    if (Strings::Contains(lower, kind)) return kind;
  }
  std::string parsed = Strings::Replace(name, "m_", "");
  // A name of just "m_" is empty by now and has no front. The cast is there because tolower takes
  // no negative char values.
  if (!parsed.empty()) parsed.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(parsed.front())));
  return parsed;
}

namespace {

Elements Collect(const Items& items, Ref<ViewElement> ViewPageItem::*element) {
  Elements elements;
  for (const ViewPageItem* item : items) elements.push_back(item->*element);
  return elements;
}

float LongestDelay(const Items& items, float ViewPageItem::*delay) {
  // Starting at 0 makes an empty list, or one with only negative delays, give 0.
  float longest = 0.f;
  for (const ViewPageItem* item : items) longest = std::max(longest, item->*delay);
  return longest;
}

float LongestTransition(const Elements& elements, float (ViewElement::*duration)() const, std::string_view verb) {
  float longest = 0.f;
  for (const Ref<ViewElement>& element : elements) {
    if (element) {
      longest = std::max(longest, (*element.*duration)());
    } else {
      ViewSystemLog::LogError(
          Format("One or more ViewElement is null in the page trying to {}, ignore the item.", verb));
    }
  }
  return longest;
}

}  // namespace

ViewPageItem::PlatformOption SetupPlatformDefine() { return ViewPageItem::PlatformOption::Android; }

Elements InstancesOf(const Items& items) { return Collect(items, &ViewPageItem::runtimeViewElement); }

Elements TemplatesOf(const Items& items) { return Collect(items, &ViewPageItem::viewElement); }

float CalculateWaitingTimeForCurrentOnShow(const Items& viewPageItems) {
  return LongestDelay(viewPageItems, &ViewPageItem::delayIn);
}

float CalculateWaitingTimeForCurrentOnLeave(const Items& viewPageItems) {
  return LongestDelay(viewPageItems, &ViewPageItem::delayOut);
}

float CalculateTimesNeedsForOnShow(const Elements& elements, float maxClampTime) {
  // The cap comes after the search: 0.4 and 1.6 give 1.6, then 1 with the default limit.
  return std::min(LongestTransition(elements, &ViewElement::GetInDuration, "Show"), maxClampTime);
}

float CalculateTimesNeedsForOnLeave(const Elements& elements, float maxClampTime) {
  return std::min(LongestTransition(elements, &ViewElement::GetOutDuration, "Leave"), maxClampTime);
}

}  // namespace lf::ViewSystemUtilitys
