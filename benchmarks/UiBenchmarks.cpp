/*
 * Times single frames of a list built from nested layouts: one with ten times the rows of another,
 * and one left alone against one that changes. Both benchmarks go through ListFrameSeconds, which
 * builds the list with MakeList and, if asked, alters its spacing before each frame.
 */
#include "Ratio.h"
#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace lf {
namespace {

// A list whose rows hold four pictures each.
VerticalLayout& MakeList(int rowCount) {
  SceneObject* canvas = SceneObject::CreateWithRect("Canvas");
  canvas->AddComponent<Canvas>();
  SceneObject* list = SceneObject::CreateWithRect("List", canvas);
  list->AddComponent<ContentSizeFitter>();
  for (int i = 0; i < rowCount; ++i) {
    SceneObject* row = SceneObject::CreateWithRect("Row", list);
    row->AddComponent<HorizontalLayout>();
    row->AddComponent<ContentSizeFitter>();
    for (int cell = 0; cell < 4; ++cell) {
      SceneObject::CreateWithRect("Cell", row)->AddComponent<Image>()->GetRect().SetSize(Vec2(100.f));
    }
  }
  // Returned so that the caller can change the spacing between frames.
  return *list->AddComponent<VerticalLayout>();
}

double ListFrameSeconds(int rowCount, bool changes) {
  Engine engine({});
  VerticalLayout& list = MakeList(rowCount);
  return MedianSeconds([&] {
    // Only ever grows, so each frame meets a spacing it has not laid out before.
    if (changes) list.spacing += 1.f;
    engine.RunFrame(1.f / 60.f);
  });
}

void TenTimesTheRowsLaidOut(benchmark::State& state) {
  ReportRatio(
      state, 12, [] { return ListFrameSeconds(300, true); }, [] { return ListFrameSeconds(30, true); });
}
RATIO_BENCHMARK(TenTimesTheRowsLaidOut);

void StillListAgainstChangingList(benchmark::State& state) {
  // The still list's first layout falls into the untimed call of MedianSeconds, so its figure
  // holds only frames in which nothing changed.
  ReportRatio(
      state, 0.1, [] { return ListFrameSeconds(300, false); }, [] { return ListFrameSeconds(300, true); });
}
RATIO_BENCHMARK(StillListAgainstChangingList);

}  // namespace
}  // namespace lf
