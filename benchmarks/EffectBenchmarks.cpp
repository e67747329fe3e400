// Stats are read at every hit and every frame, so a read must not cost more as effects pile up.
#include "Ratio.h"
#include "effects/EffectManager.h"
#include "engine/app/Engine.h"

namespace lf {
namespace {

// Approves every effect, does nothing on its callbacks and always counts as alive, so the timings
// hold next to no work of the bearer's own.
class Bearer : public Component, public IEffectableObject {
  void DestoryEffectableObject() override {}
  SceneObject* GetEffectViewParent(const std::string&) override { return nullptr; }
  bool ApprovedAddEffect(const EffectInfo&) override { return true; }
  void OnEffectActive(const EffectInfo&) override {}
  void OnEffectDeactive(const EffectInfo&) override {}
  bool IsAlive() const override { return true; }
};

// One timing covers 20000 reads, as a single read is too short for the clock. Both sides of the
// ratio read equally often, so the number cancels out.
double SumSeconds(int effectCount) {
  Engine engine({});
  Bearer& bearer = *SceneObject::Create("Bearer")->AddComponent<Bearer>();
  EffectManager& effects = EffectManager::Instance();
  for (int i = 0; i < effectCount; ++i) effects.AddRequestedEffect(bearer, {.type = EffectType::Atk_Ratio, .level = 1});
  return MedianSeconds([&] {
    for (int i = 0; i < 20000; ++i) benchmark::DoNotOptimize(effects.GetEffectSum(bearer, EffectType::Atk_Ratio));
  });
}

void SumOfAThousandEffectsAgainstOne(benchmark::State& state) {
  // With an aim of 1.2, a read among 1000 effects may cost a fifth more than with one; a read that
  // walked through them all would land far above that.
  ReportRatio(
      state, 1.2, [] { return SumSeconds(1000); }, [] { return SumSeconds(1); });
}
RATIO_BENCHMARK(SumOfAThousandEffectsAgainstOne);

}  // namespace
}  // namespace lf
