// Work that a thread of its own does beside the frames, such as reading a sound or rasterising a picture, and the
// threads of a software graphics driver, which draw the frames.
#pragma once

namespace lf {

// Puts the calling thread below the frames' threads, so that on a busy or a single core the frames go first and the
// work fills the time that they leave. Only for a thread that the game started for such work.
void YieldToFrames();

// Holds each drawing thread of a software graphics driver to a core of its own, among the cores that the game may use,
// and says how many it held. A frame's pixels wait for the slowest of these threads; left to the scheduler, two of them
// woken together can queue on one core while another stays idle, which made a window's frame on two cores take half
// as long again. Without such a driver, or with a single core, it does nothing.
int SpreadDrawingThreads();

}  // namespace lf
