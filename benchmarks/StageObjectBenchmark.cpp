// A frame's cost must grow no faster than the number of stage objects in play.
#include "Ratio.h"
#include "app/AssetManager.h"
#include "data/GlobalGameSetting.h"
#include "engine/app/Engine.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/StageObjectEnum.h"

namespace lf {
namespace {

constexpr float kFrame = 1.f / 60.f;
// Kinds that need no hero while they rise.
constexpr StageObjectEnum kKinds[] = {StageObjectEnum::E000, StageObjectEnum::E001, StageObjectEnum::E002,
                                      StageObjectEnum::E003, StageObjectEnum::E005};

double FrameSecondsWith(int count) {
  Engine engine({});
  while (!AssetManager::AssetManagerReady()) engine.RunFrame(kFrame);
  ChapterManager& chapters = ChapterManager::Instance();
  chapters.__SetChapter(chapters.GetMainChapterGroup().front()->GetChapterData());
  StageObjectMovement::SetFallSpeed(GlobalGameSetting::Instance().fallingSpeed);
  GamePlayController& run = GamePlayController::Instance();
  run.poolFolder = run.stageObjectFolder = SceneObject::Create("StageObjects");
  run.isGaming = true;

  // In rows as dense as a wave's, and too far down to reach the attack line.
  for (int i = 0; i < count; ++i) {
    run.SpawnStageObject(kKinds[i % 5], Vec3(static_cast<float>(i % 3 - 1) * 1.5f, -100.f - i / 3 * 1.5f, 0.f));
  }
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

}  // namespace
}  // namespace lf
