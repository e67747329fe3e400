// The usual ways to anchor a rectangle and to place its pivot, by name.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

class RectTransform;

// BottomStretch stands for no anchors at all; the bottom edge is HorStretchBottom.
LF_ENUM(AnchorPresets, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottonCenter,
        BottomRight, BottomStretch, VertStretchLeft, VertStretchRight, VertStretchCenter, HorStretchTop,
        HorStretchMiddle, HorStretchBottom, StretchAll, UnKnown);
LF_ENUM(PivotPresets, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter,
        BottomRight);

namespace RectTransformExtensions {

AnchorPresets GetAnchorPresets(const RectTransform& source);
// The offsets are added to the anchored position.
void SetAnchor(RectTransform& source, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
void SetPivot(RectTransform& source, PivotPresets preset);

}  // namespace RectTransformExtensions
}  // namespace lf
