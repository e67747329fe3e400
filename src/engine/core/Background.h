// Work that a thread of its own does beside the frames, such as reading a sound or rasterising a picture.
#pragma once

namespace lf {

// Puts the calling thread below the frames' threads, so that on a busy or a single core the frames go first and the
// work fills the time that they leave. Only for a thread that the game started for such work.
void YieldToFrames();

}  // namespace lf
