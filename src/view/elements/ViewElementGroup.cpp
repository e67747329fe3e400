/*
 * Collects the elements below a group and drives them as one: a show or leave is passed to the
 * collected children, and the group's durations are the longest among theirs. Show and leave first
 * drop children that have been destroyed, while measuring just skips them.
 */
#include <algorithm>

#include "engine/reflect/Type.h"
#include "view/elements/ViewElement.h"

namespace lf {
namespace {

const RegisterTypes<ViewElementGroup> registered;

void CollectUnclaimed(const SceneObject& parent, std::vector<Ref<ViewElement>>& found) {
  for (const SceneObject* child : parent.Children()) {
    if (!child->IsActiveSelf()) continue;
    if (ViewElement* element = child->GetComponent<ViewElement>()) found.emplace_back(element);
    // The element beside a nested group is taken, but the walk stops there and that group builds
    // its own list.
    if (ViewElementGroup* nested = child->GetComponent<ViewElementGroup>()) {
      nested->SetupChild();
    } else {
      CollectUnclaimed(*child, found);
    }
  }
}

}  // namespace

void ViewElementGroup::Describe(Type<ViewElementGroup>& t) {
  t.Field("OnlyManualMode", &ViewElementGroup::OnlyManualMode);
}

void ViewElementGroup::SetupChild() {
  childViewElements.clear();
  CollectUnclaimed(Object(), childViewElements);
}

std::vector<Ref<ViewElement>> ViewElementGroup::LiveChildren() {
  std::erase_if(childViewElements, [](const Ref<ViewElement>& child) { return !child; });
  // A copy, so a handler that runs SetupChild cannot upset the loop over it.
  return childViewElements;
}

void ViewElementGroup::OnShowChild() {
  for (const Ref<ViewElement>& child : LiveChildren()) child->OnShow();
}

void ViewElementGroup::OnLeaveChild(bool ignoreTransition) {
  for (const Ref<ViewElement>& child : LiveChildren()) child->OnLeave(false, ignoreTransition);
}

float ViewElementGroup::Longest(float (ViewElement::*duration)() const) const {
  float longest = 0.f;
  for (const Ref<ViewElement>& child : childViewElements) {
    if (child) longest = std::max(longest, (*child.*duration)());
  }
  return longest;
}

}  // namespace lf
