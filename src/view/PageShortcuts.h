// What screens ask of the page controller all the time. For .cpp files.
#pragma once

#include "engine/core/TypeName.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"

namespace lf {

inline bool IsCurrentPage(std::string_view page) { return ViewController::Instance().currentViewPage->name == page; }

// Fails when no page has such a screen.
template <class T>
T& InjectedScreen() {
  T* screen = ViewController::Instance().GetInjectionInstance<T>();
  if (!screen) Throw("No page has a {}", TypeName(typeid(T)));
  return *screen;
}

}  // namespace lf
