// Turns the pointer into the events of PointerEvent.h, and knows which object is selected.
#pragma once

#include "engine/core/Math.h"

namespace lf {

class SceneObject;

namespace UiInput {

// While it is off no events are sent, and a press that is under way ends without a click. Input itself works on.
bool IsEnabled();
void SetEnabled(bool enabled);

SceneObject* Selected();
void Select(SceneObject* object);

// Sends a click to the object wherever the pointer is. An inactive or non-interactable control ignores it.
void SimulateClick(SceneObject& object);
// The object that a tap at this screen position would click, or null.
SceneObject* ClickTargetAt(Vec2 screenPoint);

// The canvases call this once a frame, before any step.
void Process();

}  // namespace UiInput
}  // namespace lf
