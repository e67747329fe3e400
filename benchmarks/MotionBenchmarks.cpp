/*
 * Times frames of a fresh engine filled with tweens, animators or colliders, and reports how the
 * cost grows when there are ten times as many. Each benchmark hands a base count and a maker to
 * ReportTenfold, which has FrameSeconds build and time the scene at both sizes. The makers are
 * plain function pointers, so their lambdas can capture nothing and know only the running number.
 */
#include "Ratio.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

namespace lf {
namespace {

class Rammer : public Component, public ITriggerListener {};

// `make` gets the number of each thing.
double FrameSeconds(int count, void (*make)(int)) {
  Engine engine({});
  for (int i = 0; i < count; ++i) make(i);
  // MedianSeconds calls this once untimed, so the first 30 frames after the making are not in the
  // figure.
  return MedianSeconds([&] {
    for (int frame = 0; frame < 30; ++frame) engine.RunFrame(Time::kFixedStep);
  });
}

void ReportTenfold(benchmark::State& state, double aim, int count, void (*make)(int)) {
  ReportRatio(
      state, aim, [=] { return FrameSeconds(10 * count, make); }, [=] { return FrameSeconds(count, make); });
}

void TenTimesTheTweens(benchmark::State& state) {
  ReportTenfold(state, 12, 100, [](int) {
    // Endless, so that the tweens are still at work in the last timed frame instead of ending
    // after half a second.
    TweenLocalMoveY(SceneObject::Create("Object")->GetTransform(), 1.f, 0.5f).SetLoops(Tween::kEndless, LoopType::Yoyo);
  });
}
RATIO_BENCHMARK(TenTimesTheTweens);

void TenTimesTheAnimators(benchmark::State& state) {
  ReportTenfold(state, 12, 20, [](int) { Instantiate(Assets::Template("figures/moth")); });
}
RATIO_BENCHMARK(TenTimesTheAnimators);

// Rows of five that touch their neighbours, every tenth with a listener. Sorting allows a little more than tenfold.
void TenTimesTheColliders(benchmark::State& state) {
  ReportTenfold(state, 15, 50, [](int number) {
    SceneObject* object = SceneObject::Create("Object");
    // Number 7 goes to column 2 of row 1, at (1.8, 0.9, 0).
    object->GetTransform().SetLocalPosition(Vec3(number % 5, number / 5, 0) * 0.9f);
    object->AddComponent<BoxCollider>();
    if (number % 10 == 0) object->AddComponent<Rammer>();
  });
}
RATIO_BENCHMARK(TenTimesTheColliders);

}  // namespace
}  // namespace lf
