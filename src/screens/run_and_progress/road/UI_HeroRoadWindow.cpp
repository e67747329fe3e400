/*
 * Builds the road when it is first shown, then scrolls it to the first chapter not yet passed.
 * Init lays out banners and rows and files them in two maps, by environment group and by chapter
 * id, where the other methods look up their targets. OnStartShow then starts either RefreshView
 * or, for a new area, PlayFogMoveAnimation; both rebuild the layout before they measure a
 * position. ScrollToCurrent and the fog routine set frontierPosition, and onScroll compares the
 * view with it to offer the way back.
 */
#include "screens/run_and_progress/road/UI_HeroRoadWindow.h"

#include <algorithm>

#include "app/audio/AudioController.h"
#include "app/audio/AudioDefine.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/ReferenceLinker.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/road/HeroRoadSystem.h"
#include "screens/run_and_progress/road/UI_HeroRoadRow.h"
#include "view/elements/ViewElement.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/toggles/UI_TabControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_HeroRoadWindow, UI_HeroRoadFogLayer> registered;

constexpr MaterialKey kFogOffsetY = "GlobalHeroRoadFogOffsetY";
constexpr float kScrollSeconds = 0.2f;
constexpr float kFogLift = 1900.f;
// The share of the road that may be scrolled before the way back is offered.
constexpr float kNearFrontier = 0.1f;

void PlaySound(SoundId sound) { AudioController::Instance().PlayOneShot(sound); }

// Corners 0 and 2 lie opposite each other, so their mean is the centre wherever the pivot is.
// Measuring both rects in one space makes their heights comparable.
float CentreYIn(const Transform& space, const RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  return space.InverseTransformPoint((corners[0] + corners[2]) * 0.5f).y;
}

}  // namespace

void UI_HeroRoadWindow::Describe(Type<UI_HeroRoadWindow>& t) {
  using Self = UI_HeroRoadWindow;
  t.Field("tabControl", &Self::tabControl)
      .Field("viewElementGroups", &Self::viewElementGroups)
      .Field("normalContentRoot", &Self::normalContentRoot)
      .Field("normalTab", &Self::normalTab)
      .Field("bossTab", &Self::bossTab)
      .Field("chapterTab", &Self::chapterTab)
      .Field("FreeHintBtn", &Self::FreeHintBtn)
      .Field("scrollRect", &Self::scrollRect)
      .Field("loc_top", &Self::loc_top)
      .Field("loc_bottom", &Self::loc_bottom)
      .Field("arrorUp", &Self::arrorUp)
      .Field("arrorDown", &Self::arrorDown)
      .Field("offectY", &Self::offectY)
      .Field("FogMoveParticle", &Self::FogMoveParticle);
}

void UI_HeroRoadWindow::OnCreated() {
  tabControl->OnTabChange.Add(this, [this] {
    // A tab may change before the first show, when RefreshView would have no row to scroll to.
    if (currentChapterRow) StartRoutine(RefreshView(tabControl->currentSelectedToggleIndex));
  });
  FreeHintBtn->onClick.Add(this, [this] { ScrollToCurrent(*currentChapterRow, 0.f, kScrollSeconds); });
  scrollRect->onValueChanged.Add(this, [this](Vec2 position) { onScroll(position); });
}

void UI_HeroRoadWindow::OnStartShow() {
  if (subChapterRow.empty()) Init();
  const auto frontier = ChapterManager::Instance().GetMinUnPassedMainChapter();
  currentChapterRow = subChapterRow.at(frontier->GetID());
  const int groupId = frontier->GetChapterEnvironmentGroupId();
  // Group 1 has no area before it, and the animation looks up the banner of groupId - 1.
  if (groupId > 1 && HeroRoadSystem::IsChapterAnimationView(groupId)) {
    Log::Info("PlayFogMoveAnimation {}", groupId);
    StartRoutine(PlayFogMoveAnimation(groupId));
  } else {
    Log::Info("RefreshView {}", groupId);
    StartRoutine(RefreshView(tabControl->defaultSelectToggle));
  }
}

void UI_HeroRoadWindow::Init() {
  ChapterManager::MainChapters chapters = ChapterManager::Instance().GetMainChapterGroup();
  std::ranges::reverse(chapters);
  std::string area;
  int index = 0;
  for (const auto& chapter : chapters) {
    // A new area text starts a banner and restarts the count. Chapters A1, A2 and B1, once
    // reversed, give banner B with B1 as row 0, then banner A with A2 as row 0 and A1 as row 1.
    if (chapter->GetLocalizedIndexText() != area) {
      GenerateChapterTab(*chapter);
      area = chapter->GetLocalizedIndexText();
      index = 0;
    }
    GenerateRow(chapter, index++);
  }
  for (const Ref<ViewElementGroup>& group : viewElementGroups) group->SetupChild();
}

void UI_HeroRoadWindow::GenerateChapterTab(const IMainChapterData& firstChapter) {
  ReferenceLinker& tab = *Instantiate(*chapterTab, normalContentRoot.Get());
  tab.Require<Image>("bg").SetSprite(firstChapter.GetChapterHeroRoadBackgroundImage());
  LocalizeExtensions::SetText(tab.Require<Localize>("text"), firstChapter.GetLocalizedIndexText());
  chapterRow[firstChapter.GetChapterEnvironmentGroupId()] = &tab;
}

void UI_HeroRoadWindow::GenerateRow(const std::shared_ptr<IMainChapterData>& chapter, int index) {
  const std::string id = chapter->GetID();
  UI_HeroRoadRow& row =
      *Instantiate(ChapterManager::IsBossChapter(id) ? *bossTab : *normalTab, normalContentRoot.Get());
  row.SetRow(chapter, index);
  subChapterRow[id] = &row.GetRect();
}

void UI_HeroRoadWindow::ShowGroup(int index) {
  for (int i = 0; i < std::ssize(viewElementGroups); ++i) {
    ViewElement& element = viewElementGroups[i]->Object().RequireComponent<ViewElement>();
    if (i == index) {
      element.OnShow(true);
    } else {
      element.OnLeave(false);
    }
  }
}

void UI_HeroRoadWindow::RefreshTabs() {
  const ChapterManager& chapters = ChapterManager::Instance();
  for (const auto& [groupId, tab] : chapterRow) {
    const bool isAllPassed = chapters.IsAllChapterPassInEnvironment(groupId);
    for (const char* lit : {"growBG", "picBGComplete", "barComplete"}) tab->Require(lit).SetActive(isAllPassed);
    for (const char* dim : {"picBGNormal", "barNormal"}) tab->Require(dim).SetActive(!isAllPassed);
    tab->Require("fog").SetActive(groupId == chapters.GetTopAreaIndex());
  }
}

Routine UI_HeroRoadWindow::RefreshView(int index) {
  ShowGroup(index);
  RefreshTabs();
  co_await RebuildLayout();
  ScrollToCurrent(*currentChapterRow, 0.f, kScrollSeconds);
}

Routine UI_HeroRoadWindow::PlayFogMoveAnimation(int groupId) {
  ShowGroup(0);
  // The fog to be lifted hangs on the banner of the area before the new one: with groupId 3 it is
  // shown on banner 2 alone.
  for (const auto& [id, tab] : chapterRow) tab->Require("fog").SetActive(id == groupId - 1);
  const Ref<ReferenceLinker> reached = chapterRow.at(groupId);
  const Ref<RectTransform> fog = &chapterRow.at(groupId - 1)->Require("fog").GetRect();
  // An earlier visit may have ended while it was lifting.
  KillTweens(fog);
  fog->SetAnchoredPosition(Vec2(0.f));
  co_await RebuildLayout();

  PlaySound(AudioDefine::Events::Action_MobSwoopDown);
  co_await ScrollToCurrent(reached->GetRect(), offectY, 1.f);
  // The way back leads to the frontier, below the new area, and not to the area's title.
  frontierPosition = PositionOf(*currentChapterRow);
  // Setting frontierPosition raises no scroll event, so the button is brought up to date by hand.
  onScroll(scrollRect->NormalizedPosition());
  co_await Seconds(0.5f);

  PlaySound(AudioDefine::Events::UI_HeroRoadSwipeFog);
  FogMoveParticle->Play();
  co_await TweenAnchoredY(fog, kFogLift, 1.5f).SetEase(Ease::InOutCubic);

  PlaySound(AudioDefine::Events::UI_AdsRefresh);
  reached->Require<ParticleSystem>("par").Play();
  // Reported last, so a run that stops before this line leaves the area unreported.
  HeroRoadSystem::UpdateChapterAnimationView(groupId);
}

Routine UI_HeroRoadWindow::RebuildLayout() {
  co_await NextFrame();
  Layout::RebuildNow(*normalContentRoot);
}

Tween UI_HeroRoadWindow::ScrollToCurrent(const RectTransform& target, float offset, float seconds) {
  const float span = scrollRect->content->Size().y - scrollRect->GetRect().Size().y;
  // Content no taller than the view has nowhere to scroll, and the division below needs a span
  // above zero.
  if (span <= 0.f) return {};

  // Kept without the offset. An offset of -560 on a span of 5600 moves the goal by -0.1, which
  // leaves the target 560 units above the middle.
  frontierPosition = PositionOf(target);
  KillTweens(scrollRect);
  return TweenScrollY(scrollRect, frontierPosition + offset / span, seconds);
}

float UI_HeroRoadWindow::PositionOf(const RectTransform& target) const {
  const RectTransform& scroller = scrollRect->GetRect();
  const float span = scrollRect->content->Size().y - scroller.Size().y;
  if (span <= 0.f) return frontierPosition;
  const float distance = CentreYIn(scroller, scrollRect->Viewport()) - CentreYIn(scroller, target);
  // The position falls towards the bottom. With a span of 4000, a view at 0.7 and a target 800
  // units below the middle, the result is 0.7 - 0.2 = 0.5.
  const float position = scrollRect->VerticalPosition() - distance / span;
  // A target near an end of the road cannot reach the middle, so the position stops at 0 or 1
  // unless the scroller is unrestricted.
  return scrollRect->movement == ScrollMovement::Unrestricted ? position : std::clamp(position, 0.f, 1.f);
}

void UI_HeroRoadWindow::onScroll(Vec2 position) {
  GlobalMaterial::SetFloat(kFogOffsetY, position.y);
  // A view at 0.8 with the frontier at 0.5 gives 0.3: over 0.1, so the button shows, and above
  // zero, so it sits at the bottom with the down arrow.
  const float beyond = scrollRect->VerticalPosition() - frontierPosition;
  SceneObject& hint = FreeHintBtn->Object();
  hint.SetActive(std::abs(beyond) > kNearFrontier);
  if (!hint.IsActiveSelf()) return;

  const bool isFrontierBelow = beyond > 0.f;
  SceneObject* place = isFrontierBelow ? loc_bottom.Get() : loc_top.Get();
  if (hint.Parent() != place) hint.SetParent(place, Keep::LocalPlacement);
  hint.GetRect().SetAnchoredPosition(Vec2(0.f));
  arrorUp->SetActive(!isFrontierBelow);
  arrorDown->SetActive(isFrontierBelow);
}

void UI_HeroRoadFogLayer::Describe(Type<UI_HeroRoadFogLayer>& t) { t.Field("drift", &UI_HeroRoadFogLayer::drift); }

void UI_HeroRoadFogLayer::OnFrame() {
  // Half way along the road the layer rests at zero. A drift of 200 puts it at 100 for a position
  // of 1 and at -100 for 0.
  GetRect().SetAnchoredPosition(drift * (GlobalMaterial::GetFloat(kFogOffsetY) - 0.5f));
}

}  // namespace lf
