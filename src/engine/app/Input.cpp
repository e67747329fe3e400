/*
 * Collects posted input in a second set of fields and moves it into the visible set once per
 * Advance, so that what the game reads stays put during a frame, TakeBackPress aside. Presses and
 * releases are found by comparing the pointer with the held state of the frame before.
 */
#include "engine/app/Input.h"

#include <deque>
#include <utility>

#include "engine/app/Screen.h"
#include "engine/core/PerGame.h"

namespace lf {
namespace {

struct Pointer {
  Vec2 position;
  bool isHeld = false;
};

struct Keys {
  float scroll = 0.f;
  bool back = false;
  char chord = 0;
  std::string text;
};

struct InputState {
  Pointer pointer;
  bool wasHeld = false;
  Keys keys;

  Pointer postedPointer;
  std::deque<Pointer> postedButtonChanges;
  Keys postedKeys;
};

InputState& State() { return PerGame<InputState>(); }

}  // namespace

Vec2 Input::PointerPosition() { return State().pointer.position * Screen::Size(); }
Vec2 Input::PointerViewportPosition() { return State().pointer.position; }
bool Input::IsPointerHeld() { return State().pointer.isHeld; }
bool Input::WasPointerPressed() { return State().pointer.isHeld && !State().wasHeld; }
bool Input::WasPointerReleased() { return !State().pointer.isHeld && State().wasHeld; }
float Input::Scroll() { return State().keys.scroll; }
bool Input::WasBackPressed() { return State().keys.back; }
bool Input::TakeBackPress() { return std::exchange(State().keys.back, false); }
bool Input::WasChordPressed(char letter) { return State().keys.chord == letter; }
const std::string& Input::TypedText() { return State().keys.text; }

void Input::PostPointerMove(Vec2 viewportPosition) { State().postedPointer.position = viewportPosition; }

void Input::PostPointerButton(bool isHeld) {
  InputState& state = State();
  // A repeated report of the same state is dropped. The queue entry copies the position too, so a
  // move must be posted before the button change that happens there.
  if (std::exchange(state.postedPointer.isHeld, isHeld) != isHeld) {
    state.postedButtonChanges.push_back(state.postedPointer);
  }
}

void Input::PostScroll(float notches) { State().postedKeys.scroll += notches; }
void Input::PostBack() { State().postedKeys.back = true; }
void Input::PostChord(char letter) { State().postedKeys.chord = letter; }
void Input::PostText(std::string text) { State().postedKeys.text += text; }

void Input::Advance() {
  InputState& state = State();
  state.wasHeld = state.pointer.isHeld;
  state.keys = std::exchange(state.postedKeys, {});
  // One button change is taken per frame: a press and a release posted together show as pressed in
  // this frame and released in the next. Later moves show only once the queue is empty, while keys
  // and text are not held back.
  if (state.postedButtonChanges.empty()) {
    state.pointer = state.postedPointer;
  } else {
    state.pointer = state.postedButtonChanges.front();
    state.postedButtonChanges.pop_front();
  }
}

}  // namespace lf
