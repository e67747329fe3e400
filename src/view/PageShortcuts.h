// The requests that screens make all the time, in their plainest form. For .cpp files.
#pragma once

#include "engine/core/TypeName.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"

namespace lf {

inline RoutineHandle ShowOverlay(std::string_view page) { return ViewController::OverlayPageChanger().SetPage(page).Show(); }

// Waits for an overlay that is still opening.
inline RoutineHandle LeaveOverlay(std::string_view page) {
  return ViewController::OverlayPageChanger().SetPage(page).SetWaitPreviousPageFinish(true).Leave();
}

inline bool IsCurrentPage(std::string_view page) { return ViewController::Instance().currentViewPage->name == page; }

// Fails when no page has such a screen.
template <class T>
T& InjectedScreen() {
  T* screen = ViewController::Instance().GetInjectionInstance<T>();
  if (!screen) Throw("No page has a {}", TypeName(typeid(T)));
  return *screen;
}

}  // namespace lf
