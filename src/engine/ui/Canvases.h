// All canvases of the running game: it keeps them fitted to the screen, draws them over the world, and finds what is
// under the pointer.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace lf {

class Canvas;
class Graphic;

namespace Canvases {

// The active and enabled ones, nested ones included, by sorting order and then by age.
const std::vector<Canvas*>& BackToFront();
// The front graphic that takes a hit at this screen position, or null.
Graphic* TopHit(Vec2 screenPoint);

// A canvas calls these itself.
void Add(Canvas& canvas);
void Remove(Canvas& canvas);

}  // namespace Canvases
}  // namespace lf
