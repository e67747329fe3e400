/*
 * Ties a listener to the nearest element at or above it for as long as the listener lives, and
 * makes its events available to content by name.
 */
#include "view/elements/ViewElementLifeCycle.h"

#include "engine/reflect/Type.h"
#include "view/elements/ViewElement.h"

namespace lf {
namespace {
const RegisterTypes<ViewElementLifeCycle> registered;
}

void ViewElementLifeCycle::Describe(Type<ViewElementLifeCycle>& t) {
  t.Field("OnBeforeLeaveHandler", &ViewElementLifeCycle::OnBeforeLeaveHandler)
      .Field("OnBeforeShowHandler", &ViewElementLifeCycle::OnBeforeShowHandler)
      .Field("OnStartLeaveHandler", &ViewElementLifeCycle::OnStartLeaveHandler)
      .Field("OnStartShowHandler", &ViewElementLifeCycle::OnStartShowHandler)
      .Field("OnChangedPageHandler", &ViewElementLifeCycle::OnChangedPageHandler)
      .Field("OnChangePageHandler", &ViewElementLifeCycle::OnChangePageHandler);
}

void ViewElementLifeCycle::OnCreated() {
  followedElement = GetComponentInParent<ViewElement>();
  // An element collects the listeners on its own object by itself.
  if (followedElement && &followedElement->Object() != &Object()) followedElement->RegisterLifeCycleObject(this);
}

void ViewElementLifeCycle::OnDestroyed() {
  // The reference is null when the element was destroyed first. A listener on the element's own
  // object, which did not register above, also passes through here.
  if (followedElement) followedElement->UnRegisterLifeCycleObject(this);
}

}  // namespace lf
