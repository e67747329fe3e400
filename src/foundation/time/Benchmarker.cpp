#include "foundation/time/Benchmarker.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<Benchmarker> registered;
}

void Benchmarker::StarBenchmark(int sampleTime, Callback<float> onComplete) {
  StartRoutine(Measure(sampleTime, std::move(onComplete)));
}

Routine Benchmarker::Measure(int sampleTime, Callback<float> onComplete) {
  // Logged as errors, although none, so that they show through any filter on a device's log.
  Log::Error("BenchMark Start");
  const float duration = static_cast<float>(sampleTime);
  int frames = 0;
  for (const float start = Time::Now(); Time::Now() - start < duration; ++frames) co_await NextFrame();

  const float average = static_cast<float>(frames) / duration;
  Log::Error("BenchMark Done");
  Log::Error("平均FPS :{}", average);
  onComplete(average);
}

}  // namespace lf
