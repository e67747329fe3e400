// How screen code hears what happens to its element.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace lf {

class ViewElement;

// Marks a screen that ViewController::GetInjectionInstance finds. It must sit on the top object of a unique element.
class IViewElementInjectable {
 public:
  virtual ~IViewElementInjectable() = default;
};

// An element calls the components on its own object that implement this, and those that registered with it.
class IViewElementLifeCycle {
 public:
  virtual ~IViewElementLifeCycle() = default;

  // The object may still be switched off.
  virtual void OnBeforeShow() {}
  virtual void OnBeforeLeave() {}
  // The show transition has started.
  virtual void OnStartShow() {}
  // In spite of its name, at the END of the leave transition.
  virtual void OnStartLeave() {}
  // A page places or removes the element, before any delay, and also when it stays where it is.
  virtual void OnChangePage(bool /*show*/) {}
  // A full-page change has made its page current, and the element is part of it.
  virtual void OnChangedPage() {}
};

// Base of most screens. It may also sit anywhere below its element. By default each hook raises its event.
class ViewElementLifeCycle : public Component, public IViewElementLifeCycle {
 public:
  Event<> OnBeforeLeaveHandler;
  Event<> OnBeforeShowHandler;
  Event<> OnStartLeaveHandler;
  Event<> OnStartShowHandler;
  Event<> OnChangedPageHandler;
  Event<bool> OnChangePageHandler;

  void OnBeforeShow() override { OnBeforeShowHandler.Invoke(); }
  void OnBeforeLeave() override { OnBeforeLeaveHandler.Invoke(); }
  void OnStartShow() override { OnStartShowHandler.Invoke(); }
  void OnStartLeave() override { OnStartLeaveHandler.Invoke(); }
  void OnChangePage(bool show) override { OnChangePageHandler.Invoke(show); }
  void OnChangedPage() override { OnChangedPageHandler.Invoke(); }

  static void Describe(Type<ViewElementLifeCycle>& t);

 protected:
  // Overrides must call these two.
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  Ref<ViewElement> followedElement;
};

}  // namespace lf
