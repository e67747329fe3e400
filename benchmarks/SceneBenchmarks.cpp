/*
 * Times 30 frames of a scene filled with one kind of component, and reports how the cost grows
 * with active objects, with sleeping routines and with objects that are switched off. All three
 * benchmarks share FrameSeconds, which takes the component as its template argument and the
 * numbers of active and inactive objects as its parameters.
 */
#include "Ratio.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

constexpr float kFrame = 1.f / 60.f;

// Changes its transform on every frame, so no object is ever at rest.
class Drifter : public Component {
  void OnFrame() override { GetTransform().SetLocalPosition(GetTransform().Position() + Time::Delta()); }
};

class Blinker : public Component {
  void OnEnabled() override { StartRoutine(Blink()); }

  // 0.05 seconds are three frames of 1/60, so a routine sleeps through most frames and wakes about
  // every third.
  Routine Blink() {
    while (true) co_await Seconds(0.05f);
  }
};

template <class T>
double FrameSeconds(int activeCount, int inactiveCount = 0) {
  Engine engine({});
  for (int i = 0; i < activeCount + inactiveCount; ++i) {
    SceneObject* object = SceneObject::Create("Object");
    object->AddComponent<T>();
    // With 100 and 10000, objects 0 to 99 stay active and the 10000 after them are switched off.
    object->SetActive(i < activeCount);
  }
  return MedianSeconds([&] {
    for (int frame = 0; frame < 30; ++frame) engine.RunFrame(kFrame);
  });
}

void TenTimesTheObjects(benchmark::State& state) {
  ReportRatio(
      state, 12, [] { return FrameSeconds<Drifter>(1000); }, [] { return FrameSeconds<Drifter>(100); });
}
RATIO_BENCHMARK(TenTimesTheObjects);

void TenTimesTheRoutines(benchmark::State& state) {
  ReportRatio(
      state, 12, [] { return FrameSeconds<Blinker>(1000); }, [] { return FrameSeconds<Blinker>(100); });
}
RATIO_BENCHMARK(TenTimesTheRoutines);

void TenThousandInactiveObjectsMore(benchmark::State& state) {
  ReportRatio(
      state, 1.1, [] { return FrameSeconds<Drifter>(100, 10000); }, [] { return FrameSeconds<Drifter>(100); });
}
RATIO_BENCHMARK(TenThousandInactiveObjectsMore);

}  // namespace
}  // namespace lf
