// A frame's cost must grow no faster than the number of stage objects in play, and a monster must stay light.
#include <malloc.h>

#include <cstdio>
#include <map>
#include <string>

#include "Ratio.h"
#include "app/AssetManager.h"
#include "data/GlobalGameSetting.h"
#include "engine/app/Engine.h"
#include "engine/core/Slabs.h"
#include "engine/core/SlabsHeld.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/StageObject.h"
#include "run/objects/StageObjectEnum.h"

namespace lf {
namespace {

constexpr float kFrame = 1.f / 60.f;
// Kinds that need no hero while they rise.
constexpr StageObjectEnum kKinds[] = {StageObjectEnum::E000, StageObjectEnum::E001, StageObjectEnum::E002,
                                      StageObjectEnum::E003, StageObjectEnum::E005};

GamePlayController& StartRun(Engine& engine) {
  while (!AssetManager::AssetManagerReady()) engine.RunFrame(kFrame);
  ChapterManager& chapters = ChapterManager::Instance();
  chapters.__SetChapter(chapters.GetMainChapterGroup().front()->GetChapterData());
  StageObjectMovement::SetFallSpeed(GlobalGameSetting::Instance().fallingSpeed);
  GamePlayController& run = GamePlayController::Instance();
  run.poolFolder = run.stageObjectFolder = SceneObject::Create("StageObjects");
  run.isGaming = true;
  return run;
}

// In rows as dense as a wave's, and too far down to reach the attack line.
Vec3 SpawnPlace(int i) { return Vec3(static_cast<float>(i % 3 - 1) * 1.5f, -100.f - i / 3 * 1.5f, 0.f); }

double FrameSecondsWith(int count) {
  Engine engine({});
  GamePlayController& run = StartRun(engine);
  for (int i = 0; i < count; ++i) run.SpawnStageObject(kKinds[i % 5], SpawnPlace(i));
  return MedianSeconds([&] {
    for (int frame = 0; frame < 6; ++frame) {
      run.gamePlayUpdateExecuter.Resume(kFrame);
      engine.RunFrame(kFrame);
    }
  });
}

void FiveHundredStageObjectsAgainstFifty(benchmark::State& state) {
  ReportRatio(
      state, 12., [] { return FrameSecondsWith(500); }, [] { return FrameSecondsWith(50); });
}
RATIO_BENCHMARK(FiveHundredStageObjectsAgainstFifty);

struct Parts {
  int objects = 0;
  int components = 0;
  // By type: how many, and the bytes of the components themselves (without what they point to).
  std::map<std::string, std::pair<int, size_t>> byType;
  size_t objectBytes = 0;
};

// A part's block, from its slab or from the ordinary heap.
size_t BytesOf(const void* block) {
  const size_t inSlab = Slabs::BlockSize(block);
  return inSlab ? inSlab : malloc_usable_size(const_cast<void*>(block));
}

void Count(SceneObject& object, Parts& parts) {
  ++parts.objects;
  parts.objectBytes += BytesOf(&object);
  for (const auto& component : object.Components()) {
    ++parts.components;
    const Component& part = *component;
    const TypeInfo* type = TypeInfo::Find(typeid(part));
    auto& [count, bytes] = parts.byType[type ? type->name : typeid(part).name()];
    ++count;
    bytes += BytesOf(component.get());
  }
  for (int i = 0; i < object.ChildCount(); ++i) Count(*object.Child(i), parts);
}

struct Weight {
  Parts parts;
  double heapBytes = 0.;
};

// The parts and the heap of one monster of the first kind. The heap is what 100 more monsters take, ten a frame as in
// a wave, once their pool exists and the world's lists have grown to hold far more, divided by 100.
Weight WeighAMonster() {
  Engine engine({});
  GamePlayController& run = StartRun(engine);
  for (int i = 0; i < 400; ++i) run.SpawnStageObject(StageObjectEnum::E001, SpawnPlace(i));
  engine.RunFrame(kFrame);
  for (StageObject* other : StageObject::GetAllStageObject()) other->OnClear();
  StageObject* first = run.SpawnStageObject(StageObjectEnum::E000, SpawnPlace(0));
  engine.RunFrame(kFrame);
  constexpr int kMore = 100;
  const size_t before = mallinfo2().uordblks + Slabs::SlabBytes();
  for (int i = 1; i <= kMore; ++i) {
    run.SpawnStageObject(StageObjectEnum::E000, SpawnPlace(i));
    if (i % 10 == 0) engine.RunFrame(kFrame);
  }
  const size_t after = mallinfo2().uordblks + Slabs::SlabBytes();
  Weight weight;
  Count(first->Object(), weight.parts);
  weight.heapBytes = static_cast<double>(after - before) / kMore;
  return weight;
}

// Not a ratio but a weight, as counters; the table by type goes to the error stream. Each figure is taken in a fresh
// process, as the ratios are, so that the blocks which this frees wait in no list of free blocks for the benchmarks
// after it.
void HeapOfAMonster(benchmark::State& state) {
  for (auto _ : state) {
    state.counters["heapBytes"] = InFreshProcess([] {
      const Weight weight = WeighAMonster();
      const Parts& parts = weight.parts;
      std::fprintf(stderr, "%-40s %5s %7s\n", "part of a monster", "count", "bytes");
      std::fprintf(stderr, "%-40s %5d %7zu\n", "SceneObject", parts.objects, parts.objectBytes);
      size_t componentBytes = 0;
      for (const auto& [name, entry] : parts.byType) {
        std::fprintf(stderr, "%-40s %5d %7zu\n", name.c_str(), entry.first, entry.second);
        componentBytes += entry.second;
      }
      std::fprintf(stderr, "%-40s %5s %7zu\n", "components in all", "", componentBytes);
      std::fprintf(stderr, "%-40s %5s %7.0f\n", "heap in all", "", weight.heapBytes);
      return weight.heapBytes;
    });
    // A process answers with one number.
    state.counters["objects"] = InFreshProcess([] { return static_cast<double>(WeighAMonster().parts.objects); });
    state.counters["components"] = InFreshProcess([] { return static_cast<double>(WeighAMonster().parts.components); });
  }
}
BENCHMARK(HeapOfAMonster)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lf
