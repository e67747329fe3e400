/*
 * Draws the chapter panel: two texts that name a chapter, and a road of dots with a slider that
 * walks to the player's place. SetContent drives it before a show and on a page change. The texts
 * take their chapter from ChooseChapter, while PrepareDots works from the current main chapter, so
 * the two can speak of different chapters. Dots between the two fixed ends are made on demand,
 * kept in a list and reused for the next area.
 */
#include "screens/run_and_progress/home/UI_ChapterInfo.h"

#include "economy/prizes/Prize.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"
#include "progression/road/HeroRoadSystem.h"
#include "view/ViewController.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

const RegisterTypes<UI_ChapterInfo, WelcomChapterDot> registered;

// Where the first and the last dot stand on the slider.
constexpr float kRoadStart = 0.173f;
constexpr float kRoadEnd = 0.827f;
constexpr float kWalkDelay = 0.4f;
constexpr float kWalkSeconds = 0.8f;

bool IsAtHome() { return ViewController::Instance().currentViewPage->name == ViewPages::Welcome; }

}  // namespace

void WelcomChapterDot::Describe(Type<WelcomChapterDot>& t) {
  using Self = WelcomChapterDot;
  t.Field("bubble", &Self::bubble)
      .Field("image", &Self::image)
      .Field("contentImage", &Self::contentImage)
      .Field("normalColor", &Self::normalColor)
      .Field("unlockColor", &Self::unlockColor);
}

void WelcomChapterDot::SetView(int area, int levelIndex) {
  // Only the area is shifted, the level goes through as it is: area 3, level 2 asks for the id of
  // (2, 2).
  SetView(ChapterManager::GetMainChapterIDByIntInt(area - 1, levelIndex));
}

void WelcomChapterDot::SetView(const std::string& chapterId) {
  HeroRoadSystem& road = HeroRoadSystem::Instance();
  SetImage(road.GetPrizeByChapterId(chapterId).GetSmallViewIcon());
  SetBubbleVisible(!road.IsChapterPrizeRewarded(chapterId));
  // Unlocked and claimed are separate questions: the color follows the first, the bubble the
  // second.
  contentImage->SetColor(road.IsChapterPrizeUnlock(chapterId) ? unlockColor : normalColor);
}

void WelcomChapterDot::SetImage(std::shared_ptr<Sprite> sprite) { image->SetSprite(std::move(sprite)); }

void UI_ChapterInfo::Describe(Type<UI_ChapterInfo>& t) {
  using Self = UI_ChapterInfo;
  t.Base<ViewElementLifeCycle>()
      .Field("dotRoot", &Self::dotRoot)
      .Field("dotTemplate", &Self::dotTemplate)
      .Field("slider", &Self::slider)
      .Field("playerIcon", &Self::playerIcon)
      .Field("passedNode", &Self::passedNode)
      .Field("normalNode", &Self::normalNode)
      .Field("shineMaterial", &Self::shineMaterial)
      .Field("titleText", &Self::titleText)
      .Field("chapterText", &Self::chapterText)
      .Field("progressLine", &Self::progressLine)
      .Field("heroRoadBtn", &Self::heroRoadBtn)
      .Field("firstPoint", &Self::firstPoint)
      .Field("lastPoint", &Self::lastPoint);
}

void UI_ChapterInfo::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  heroRoadBtn->onClick.Add(this, [] {
    // The panel can stand on other pages too, and there the button does nothing.
    if (IsAtHome()) UIManager::ShowPage(ViewPages::HeroRoad);
  });
}

std::shared_ptr<IChapterFactory> UI_ChapterInfo::ChooseChapter() {
  const ChapterManager& chapters = ChapterManager::Instance();
  // Away from home the chapter already chosen is named. This return comes before the progress line
  // is touched, so the line keeps its last state there.
  if (!IsAtHome()) return chapters.currentChapterFactory;
  const bool isAllPassed = chapters.IsShowFinalEventChapter();
  progressLine->SetActive(!isAllPassed);
  const auto endless =
      chapters.EventChapterGroup().TryQueryByID<IEventChapterData>(ChapterManager::endlessEventChapterId);
  // The lookup may find nothing. The choice then falls through to the lowest main chapter not yet
  // passed.
  if (isAllPassed && endless) return endless;
  return chapters.GetMinUnPassedMainChapter();
}

void UI_ChapterInfo::SetContent() {
  const std::shared_ptr<IChapterFactory> chapter = ChooseChapter();
  // Comes before the null check, so the road is brought up to date even when there is no chapter
  // to name. The texts then keep what they had.
  PrepareDots();
  if (!chapter) return;
  LocalizeExtensions::SetText(*chapterText, chapter->GetLocalizedName());
  LocalizeExtensions::SetText(*titleText, chapter->GetLocalizedIndexText());
}

void UI_ChapterInfo::PrepareDots() {
  const ChapterManager& chapters = ChapterManager::Instance();
  const std::shared_ptr<IMainChapterData> frontier = chapters.CurrentMainChapter();
  const int area = frontier->GetChapterEnvironmentGroupId();
  const ChapterManager::MainChapterIndex index = chapters.GetMainChapterIndex(frontier->GetID());
  playerIcon->SetSprite(CharacterManager::Instance().GetCurrentCharacterData()->viewRoundIcon_s);

  firstPoint->SetView(area, 1);
  lastPoint->SetView(index.lastChapterId);
  // An area with fewer levels than the one before leaves dots over, so all are hidden and the loop
  // wakes those it needs.
  for (const Ref<WelcomChapterDot>& dot : dots) dot->Object().SetActive(false);
  // Level 1 and the last level belong to the two fixed points. With a count of 5, levels 2, 3 and
  // 4 take slots 0, 1 and 2; with a count of 2 or less the loop does not run.
  for (int level = 2; level < index.count; ++level) {
    const size_t slot = level - 2;
    // Slots are visited in order from 0, so the first one missing equals the size of the list, and
    // the dot that Generate appends lands in that very slot.
    WelcomChapterDot& dot = slot < dots.size() ? *dots[slot] : Generate();
    dot.Object().SetActive(true);
    dot.SetView(area, level);
    // Sprite and material are set in both cases, because a reused dot still wears those of its
    // last level.
    const bool isReached = level <= index.position;
    Image& node = dot.Object().RequireComponent<Image>();
    node.SetSprite(isReached ? passedNode : normalNode);
    node.material = isReached ? shineMaterial : Material{};
  }
  MoveSlider(index.position, index.count);
}

// The reference returned is to the component and not to the list's entry, so it outlives a later
// growth of the list.
WelcomChapterDot& UI_ChapterInfo::Generate() { return *dots.emplace_back(Instantiate(*dotTemplate, dotRoot.Get())); }

void UI_ChapterInfo::MoveSlider(int position, int count) {
  // Position 1 maps to the road's start and the last position to its end. Position 3 of 5 is
  // halfway: 0.173 + 0.5 * 0.654 = 0.5.
  const float target =
      Lerp(kRoadStart, kRoadEnd, InverseLerp(1.f, static_cast<float>(count), static_cast<float>(position)));
  // A walk from an earlier call may still be waiting or running, and would go on writing its own
  // target.
  KillTweens(slider);
  // Only a step forward is animated. When the target lies behind, as on entering a new area, the
  // slider jumps there.
  if (slider->Value() > target) return slider->SetValue(target);
  TweenValue(slider, slider->Value(), target, kWalkSeconds, [bar = slider](float value) {
    bar->SetValue(value);
  }).SetDelay(kWalkDelay);
}

}  // namespace lf
