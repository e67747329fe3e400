/*
 * Feeds two run displays in different ways. The text bar sets itself up once and then leaves it to
 * a watch on the run's coins to pass on the count, while the road slider works out the chapter
 * share anew each frame and moves towards it.
 */
#include "screens/run_and_progress/hud/RunCounters.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/tasks/Watch.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/JuicyText.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"

namespace lf {
namespace {

const RegisterTypes<UI_InGameTextViewBar, UI_RoadProgress> registered;

// Depth 3 of 12 gives 0.25. Without a chapter or a current stage the share is 0, which also sends
// the road back to its start.
float ShareOfChapterDone() {
  const ChapterDataBase* chapter = ChapterManager::Instance().currentChapter.get();
  if (!chapter || !chapter->currentStage) return 0.f;
  const auto [current, deepest] = chapter->GetCurrentAndMaxDepth();
  return InverseLerp(0.f, static_cast<float>(deepest), static_cast<float>(current));
}

}  // namespace

void UI_InGameTextViewBar::Describe(lf::Type<UI_InGameTextViewBar>& t) { t.Field("type", &UI_InGameTextViewBar::type); }

void UI_InGameTextViewBar::OnEnabled() {
  // Enabling the object again must not add a second watch.
  if (std::exchange(isInit, true)) return;
  const auto show = [text = Ref(GetComponentInChildren<JuicyText>())](float count) {
    text->SetTextAnimation(Strings::FormatNumber(FloorToInt(count), "N0"));
  };
  // Exp shows a fixed 0 and watches nothing.
  if (type == Type::Exp) return show(0.f);
  const auto coins = [] { return GamePlayController::Instance().coinInGameplay; };
  Watch(this, coins, show);
}

void UI_RoadProgress::Describe(Type<UI_RoadProgress>& t) {
  t.Field("road", &UI_RoadProgress::road).Field("speed", &UI_RoadProgress::speed);
}

// It glides forward, and jumps back for a new run.
void UI_RoadProgress::OnFrame() {
  // The smaller value wins: a share ahead is approached at `speed`, so a whole road takes 2.5
  // seconds at 0.4, without overshooting. A share behind is taken at once.
  road->SetValue(std::min(ShareOfChapterDone(), road->Value() + speed * Time::Delta()));
}

}  // namespace lf
