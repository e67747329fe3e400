// Screenshots, watermarks and scaling, for features that share or report pictures. Screenshots are opaque.
#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"
#include "engine/tasks/Routine.h"

namespace lf::TextureAndScreenUtility {

LF_ENUM(WaterMarkPosition, RightTop, LeftTop, RightBottom, LeftBottom);
LF_ENUM(FilterMode, Point, Bilinear, Trilinear);

// The last PNG file written; empty again once a new screenshot has begun.
const std::string& PhotoFilePath();

// After `delay` seconds of game time, captures the middle of the screen, moved up by `yOffect` pixels and `ratio` times
// as high as it is wide. What lies outside the screen is black.
Routine ScreenShotRoutine(Callback<const Bitmap&> observer, std::string screenShotName, int yOffect, float ratio,
                          float delay, bool writeToDisk = false);

// Blends the watermark into that corner, as far as it fits.
Bitmap& AddWatermark(Bitmap& background, const Bitmap& watermark,
                     WaterMarkPosition position = WaterMarkPosition::RightTop);

// On the processor and in place. Only Bilinear blends pixels.
Bitmap& ScaleTextureUseMutilThread(Bitmap& src, int width, int height, FilterMode mode = FilterMode::Trilinear);
// On the graphics card. The result is opaque.
Bitmap ScaleTextureUseRenderTexture(const Bitmap& src, int width, int height, FilterMode mode = FilterMode::Trilinear);

// Writes cache/<fileName>.png in the data folder.
void WriteImageToDisk(const std::string& fileName, const Bitmap& imageOverview);

}  // namespace lf::TextureAndScreenUtility
