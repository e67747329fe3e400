// Measures the frame rate, so that a slow device can be given the low quality level.
#pragma once

#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class Benchmarker : public SceneSingleton<Benchmarker> {
 public:
  // Counts frames for `sampleTime` seconds of game time, then reports their number a second.
  void StarBenchmark(int sampleTime, Callback<float> onComplete);

 private:
  Routine Measure(int sampleTime, Callback<float> onComplete);
};

}  // namespace lf
