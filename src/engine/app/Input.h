// The one pointer (mouse or finger), the back key and typed text, as they stand in this frame.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace lf::Input {

// In screen pixels, from the lower left.
Vec2 PointerPosition();
// 0 to 1 across the screen, y up.
Vec2 PointerViewportPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
// Wheel notches, positive away from the player.
float Scroll();
bool WasBackPressed();
// Whether the back key was pressed in this frame, and from now on in this frame it was not: what lies over the whole
// game, such as a phone's own sheet, answers the key before the game can see it.
bool TakeBackPress();
// A lower-case letter's key, with the left shift and the left alt key held.
bool WasChordPressed(char letter);
// UTF-8. Backspace arrives as '\b' and Enter as '\n'.
const std::string& TypedText();

// The window or the test driver reports here; the game sees it from the next frame. A frame takes at most one press
// or release, so a click shorter than a frame is not lost.
void PostPointerMove(Vec2 viewportPosition);
void PostPointerButton(bool isHeld);
void PostScroll(float notches);
void PostBack();
void PostChord(char letter);
void PostText(std::string text);

// The engine calls this once at the start of each frame.
void Advance();

}  // namespace lf::Input
