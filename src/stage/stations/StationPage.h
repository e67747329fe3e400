// How a station finds the parts of its page. Its elements are unique, and are there from the start of the page's
// change.
#pragma once

#include <string_view>

#include "engine/ui/controls/Button.h"
#include "foundation/ReferenceLinker.h"
#include "view/ViewController.h"

namespace lf {

struct StationPage {
  std::string_view name;

  template <class T>
  T& Element(std::string_view item) const {
    const ViewElement* element = ViewController::Instance().GetViewPageElementByName(name, item);
    if (!element) Throw("The page {} has no element {}", name, item);
    return element->Object().RequireComponent<T>();
  }

  // What the element links under that key.
  template <class T>
  T& Part(std::string_view item, std::string_view key) const {
    return Element<ReferenceLinker>(item).Require<T>(key);
  }

  // From the row of buttons at the page's foot.
  template <class T = Button>
  T& Control(std::string_view key) const {
    return Part<T>("StageStationBtns", key);
  }
};

// Makes `action` the button's only listener.
inline void BindButton(Button& button, Owner owner, std::function<void()> action) {
  button.onClick.RemoveAllListeners();
  button.onClick.Add(std::move(owner), std::move(action));
}

// Draws the eye to a button that has become usable. Its own scale belongs to its animator, so its holder is scaled.
void PopButton(const Button& button);

}  // namespace lf
