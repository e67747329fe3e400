/*
 * Reads the pointer once a frame and sends what happened to the components of the object under it.
 * Process finds the hit object, renews the hover chain, and then passes through press, drag,
 * release and scroll, in that order. Press remembers which objects the gesture concerns,
 * TryBeginDrag may hand it over to a drag, and Release or Cancel ends it. The state lives in one
 * Pointer, reached through PerGame, which also holds the selection.
 */
#include "engine/ui/input/UiInput.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/PerGame.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/input/PointerEvent.h"

namespace lf {
namespace {

// How far the pointer moves before a press becomes a drag, in screen widths.
constexpr float kDragThreshold = 0.02f;

template <class Handler>
Handler* AsHandler(Component& component) {
  // The handler interfaces do not derive from Component, so this casts across to a sibling base. A
  // disabled component counts as no handler, and an object with only such ones is passed over.
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
bool Handles(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) { return AsHandler<Handler>(*component); });
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
  while (object && !Handles<Handler>(*object)) object = object->Parent();
  return object;
}

template <class Handler, class... Args>
void Send(SceneObject* object, void (Handler::*hook)(const Args&...), const Args&... args) {
  // Handlers may add or remove components, which would break iterators, so the loop goes by index
  // and reads the size afresh. A null object gets nothing, which lets callers pass on empty refs.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    if (Handler* handler = AsHandler<Handler>(component)) Guarded(&component, [&] { (handler->*hook)(args...); });
  }
}

SceneObject* HitObject(Vec2 screenPoint) {
  const Graphic* graphic = Canvases::TopHit(screenPoint);
  return graphic ? &graphic->Object() : nullptr;
}

bool WantsDrag(const SceneObject& object, Vec2 movement) {
  // One handler that declines speaks for the whole object. Without any handler the answer is true,
  // so DragTarget only asks objects that have one.
  return std::ranges::all_of(object.Components(), [&](const auto& component) {
    const IDragHandler* handler = AsHandler<IDragHandler>(*component);
    return !handler || handler->WantsDrag(movement);
  });
}

void SendScroll(SceneObject* object, const PointerEvent& event) {
  for (bool isTaken = false; object && !isTaken; object = object->Parent()) {
    for (size_t i = 0; i < object->Components().size(); ++i) {
      Component& component = *object->Components()[i];
      IScrollHandler* handler = AsHandler<IScrollHandler>(component);
      if (!handler) continue;
      Guarded(&component, [&] { handler->OnScroll(event); });
      // The event still reaches the remaining handlers of this object; being taken only stops the
      // climb to the parent.
      isTaken = isTaken || handler->TakesScroll();
    }
  }
}

// The nearest that wants the movement, else just the nearest.
SceneObject* DragTarget(SceneObject* pressed, Vec2 movement) {
  SceneObject* nearest = NearestWith<IDragHandler>(pressed);
  // When a slider inside a list declines a vertical movement, the list above it gets the drag.
  for (SceneObject* object = nearest; object; object = NearestWith<IDragHandler>(object->Parent())) {
    if (WantsDrag(*object, movement)) return object;
  }
  return nearest;
}

class Pointer {
 public:
  void Process() {
    // Runs in each frame while input is off; after the first, the refs are empty and nobody is
    // told again.
    if (!isEnabled) return Cancel();
    const bool hasMoved = std::exchange(event.position, Input::PointerPosition()) != Input::PointerPosition();
    event.scroll = Input::Scroll();
    if (!hasMoved && !Input::IsPointerHeld() && !Input::WasPointerReleased() && event.scroll == 0.f) return;

    event.hit = HitObject(event.position);
    HoverOver(event.hit.Get());
    // Press comes before Release, so that both in one frame still make a click. OnDrag comes
    // before Release, so that the last movement arrives ahead of OnEndDrag.
    if (Input::WasPointerPressed()) Press();
    if (hasMoved && pressedGraphic && !dragged.IsSet()) TryBeginDrag();
    if (hasMoved) Send(dragged.Get(), &IDragHandler::OnDrag, event);
    if (Input::WasPointerReleased()) Release();
    if (event.scroll != 0.f) SendScroll(event.hit.Get(), event);
  }

  void Select(SceneObject* object) {
    if (selected == object) return;
    Send(std::exchange(selected, object).Get(), &ISelectHandler::OnDeselect);
    // OnDeselect may itself select something else; the object asked for here is then out of date
    // and gets no OnSelect.
    if (selected == object) Send(object, &ISelectHandler::OnSelect);
  }

  bool isEnabled = true;
  Ref<SceneObject> selected;

 private:
  void HoverOver(SceneObject* hit) {
    // Exits go out before enters, each from the inside outwards. Moving between two buttons of one
    // panel tells the buttons and not the panel, which is in both chains.
    for (const Ref<SceneObject>& object : hovered) {
      if (object && !(hit && hit->IsBelow(*object))) Send(object.Get(), &IHoverHandler::OnPointerExit, event);
    }
    hovered.swap(formerlyHovered);
    hovered.clear();
    for (SceneObject* object = hit; object; object = object->Parent()) {
      hovered.emplace_back(object);
      if (std::ranges::find(formerlyHovered, hovered.back()) != formerlyHovered.end()) continue;
      Send(object, &IHoverHandler::OnPointerEnter, event);
    }
  }

  void Press() {
    SceneObject* hit = event.hit.Get();
    event.pressPosition = event.position;
    // A press inside the selected object keeps the selection, any other clears it. Selecting the
    // pressed object is left to its handlers.
    if (NearestWith<ISelectHandler>(hit) != selected.Get()) Select(nullptr);
    pressedGraphic = hit;
    clicked = NearestWith<IClickHandler>(hit);
    pressed = NearestWith<IPressHandler>(hit);
    Send(pressed.Get(), &IPressHandler::OnPointerDown, event);
    for (SceneObject* object = hit; object; object = object->Parent())
      Send(object, &IDragHandler::OnDragPrepared, event);
  }

  void TryBeginDrag() {
    const Vec2 movement = event.position - event.pressPosition;
    // On a screen 1000 pixels wide the drag starts at 20 pixels.
    if (Length(movement) < kDragThreshold * Screen::Size().x) return;
    dragged = DragTarget(pressedGraphic.Get(), movement);
    // Without a drag handler the press goes on, and can still end as a click however far the
    // pointer went.
    if (!dragged) return;
    // An object that handles both clicks and drags keeps its click, and a release over it then
    // sends the click instead of a drop.
    if (clicked != dragged) clicked = nullptr;
    if (pressed != dragged) EndPress();
    Send(dragged.Get(), &IDragHandler::OnBeginDrag, event);
  }

  void Release() {
    SceneObject* hit = event.hit.Get();
    EndPress();
    if (clicked && clicked == NearestWith<IClickHandler>(hit)) {
      Send(clicked.Get(), &IClickHandler::OnPointerClick, event);
    } else if (dragged) {
      Send(NearestWith<IDropHandler>(hit), &IDropHandler::OnDrop, event);
    }
    // Must come last: it clears the refs used above, and OnEndDrag is to follow OnDrop.
    EndGesture();
  }

  void Cancel() {
    EndPress();
    EndGesture();
    HoverOver(nullptr);
  }

  // The ref is emptied before the handlers run, so a press that a drag has ended gets no second
  // OnPointerUp at the release.
  void EndPress() { Send(std::exchange(pressed, nullptr).Get(), &IPressHandler::OnPointerUp, event); }

  void EndGesture() {
    pressedGraphic = clicked = nullptr;
    Send(std::exchange(dragged, nullptr).Get(), &IDragHandler::OnEndDrag, event);
  }

  PointerEvent event;
  // The objects that the press under way concerns.
  Ref<SceneObject> pressedGraphic, pressed, clicked, dragged;
  std::vector<Ref<SceneObject>> hovered, formerlyHovered;
};

}  // namespace

bool UiInput::IsEnabled() { return PerGame<Pointer>().isEnabled; }
// Only sets the flag; the press and hover under way are ended by the next Process.
void UiInput::SetEnabled(bool enabled) { PerGame<Pointer>().isEnabled = enabled; }
SceneObject* UiInput::Selected() { return PerGame<Pointer>().selected.Get(); }
void UiInput::Select(SceneObject* object) { PerGame<Pointer>().Select(object); }
void UiInput::Process() { PerGame<Pointer>().Process(); }

void UiInput::SimulateClick(SceneObject& object) {
  const Vec2 position(object.GetTransform().Position());
  // Goes to this object alone, without a search upwards and without press events.
  Send(&object, &IClickHandler::OnPointerClick,
       PointerEvent{.position = position, .pressPosition = position, .hit = &object});
}

SceneObject* UiInput::ClickTargetAt(Vec2 screenPoint) { return NearestWith<IClickHandler>(HitObject(screenPoint)); }

}  // namespace lf
