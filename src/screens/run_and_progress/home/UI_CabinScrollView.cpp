/*
 * Keeps the cabin's world scene, its menu and the shading of its sections in step with one scroll
 * view. A scroll value moves the scene's root and, unless a tween is running on the scroll view,
 * picks the menu state. A watch on that state then fades the sections. Menu clicks do not set the
 * state themselves: they ask the scroll snap for a page, and the state follows from the scrolling.
 */
#include "screens/run_and_progress/home/UI_CabinScrollView.h"

#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Watch.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "screens/run_and_progress/home/PageScenes.h"
#include "view/ViewController.h"
#include "view/kit/UIManager.h"
#include "view/kit/scrolling/UI_ScrollSnap.h"

namespace lf {
namespace {

const RegisterTypes<UI_CabinMenu, UI_CabinScrollView> registered;

constexpr float tweenDuration = 0.2f;
constexpr Vec3 kHighlightPosition{20.f, 0.f, 0.f};
// Distance between neighbouring sections in scroll position, which runs from 1 at the first down
// to 0.01 at the fourth.
constexpr float kSectionStep = 0.33f;
constexpr float kDimmed = 0.7f;

}  // namespace

void UI_CabinMenu::Describe(Type<UI_CabinMenu>& t) {
  using Self = UI_CabinMenu;
  t.Field("CabinMenuButtonRoot", &Self::CabinMenuButtonRoot)
      .Field("btnBackground", &Self::btnBackground)
      .Field("verticalScrollSnap", &Self::verticalScrollSnap)
      .Field("highlightColor", &Self::highlightColor)
      .Field("normalColor", &Self::normalColor);
}

void UI_CabinMenu::OnStarted() {
  for (SceneObject* entry : CabinMenuButtonRoot->Children()) {
    // The size before the push is the entry's index, so the order of the children must match both
    // the snap's pages and the values of CabinMenuState.
    const int page = static_cast<int>(CabinMenuButtons.size());
    // The image is taken now, while it is child 0; Highlight later puts btnBackground in that
    // place. Each entry needs an Image on its first child and a Button on itself.
    CabinMenuButtons.push_back({entry, &entry->Child(0)->RequireComponent<Image>()});
    entry->RequireComponent<Button>().onClick.Add(this, [this, page] { verticalScrollSnap->ChangePage(page); });
  }
  // Comes after the loop because SetMenuState ignores a state that has no button yet.
  SetMenuState(CabinMenuState::Advanture);
}

void UI_CabinMenu::SetMenuState(CabinMenuState state) {
  const int index = static_cast<int>(state);
  // Scrolling calls this again and again, so a repeated state must return here, or the tweens
  // would restart with each scroll value.
  if (index < 0 || index >= std::ssize(CabinMenuButtons) || state == currentState) return;
  for (const CabinMenuButton& button : CabinMenuButtons) TweenColor(button.image, normalColor, tweenDuration);
  Highlight(CabinMenuButtons[index]);
  currentState = state;
}

void UI_CabinMenu::Highlight(const CabinMenuButton& button) {
  // SetMenuState has just sent all the images to the normal colour, this one too. That tween has
  // to be stopped, or two would pull at the same colour.
  KillTweens(button.image);
  TweenColor(button.image, highlightColor, tweenDuration);
  // One background serves all entries by moving under the selected one. Its target is a local
  // position, so the same constant fits each entry.
  btnBackground->Object().SetParent(button.entry.Get());
  btnBackground->Object().SetSiblingIndex(0);
  KillTweens(btnBackground);
  TweenLocalMove(btnBackground, kHighlightPosition, tweenDuration);
}

void UI_CabinScrollView::Describe(Type<UI_CabinScrollView>& t) {
  using Self = UI_CabinScrollView;
  t.Base<ViewElementLifeCycle>()
      .Field("scrollRect", &Self::scrollRect)
      .Field("cabinMenu", &Self::cabinMenu)
      .Field("blackBG", &Self::blackBG)
      .Method("SlideToTarget", &Self::SlideToTarget)
      .Method("OnStartBtnClick", &Self::OnStartBtnClick)
      .Method("OnScrollDownBtnClick", &Self::OnScrollDownBtnClick)
      .Method("CabinSceneOpen", &Self::CabinSceneOpen)
      .Method("CabinSceneClose", &Self::CabinSceneClose);
}

UI_CabinMenu::CabinMenuState UI_CabinScrollView::SectionAt(float position) {
  using enum UI_CabinMenu::CabinMenuState;
  // The limits lie between the stops of SlideToTarget: index 0 stops at 1 (Advanture), 1 at 0.67
  // (Chest), 2 at 0.34 (Stone) and 3 at 0.01 (StarDust). Moving a stop or a limit means checking
  // the other.
  return position > 0.75f ? Advanture : position > 0.5f ? Chest : position > 0.25f ? Stone : StarDust;
}

void UI_CabinScrollView::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  scrollRect->onValueChanged.Add(this, [this](Vec2 value) { SyncPosition(value); });
  // The first show has begun before the element was there to hear of it.
  UI_CabinScrollView::OnBeforeShow();
}

void UI_CabinScrollView::OnStarted() {
  // Watching the state instead of the scroll value starts the fades on a change of section, not
  // with each scroll step.
  Watch(
      this, [this] { return static_cast<int>(cabinMenu->currentState); },
      [this](int section) { FadeSections(section); });
}

void UI_CabinScrollView::OnBeforeShow() {
  const ViewPage* coming = ViewController::Instance().nextViewPage;
  // The element may be shown for another page, or with no page coming, and then the scene is not
  // opened.
  if (coming && coming->name == ViewPages::Cabin) CabinSceneOpen();
}

void UI_CabinScrollView::FadeSections(int selected) {
  const CabinController& scene = CabinController::Instance();
  for (int section = 0; section < std::ssize(blackBG); ++section) {
    const bool isSelected = section == selected;
    TweenAlpha(blackBG[section], isSelected ? 0.f : kDimmed, tweenDuration);
    // The first section has no title, so the titles are shifted by one: section 2 uses entry 1.
    // Sections beyond the last title only get their shade, and titleBG needs an entry for each
    // title that is used.
    if (section == 0 || section > std::ssize(scene.titleText)) continue;
    TweenAlpha(scene.titleText[section - 1], isSelected ? 1.f : 0.f, tweenDuration);
    TweenAlpha(scene.titleBG.at(section - 1), isSelected ? 1.f : 0.f, tweenDuration);
  }
}

void UI_CabinScrollView::SyncPosition(Vec2 value) {
  if (!isCabinSceneEnabled) return;
  const float rate = UItoSpriteRateConverter(scrollRect->content->Size().y);
  // Equals rate * (value.y - 1): the scene stands at height 0 when scrolled to the top, and at
  // -rate when scrolled to the bottom.
  CabinController::Instance().root->GetTransform().SetPosition({0.f, value.y * rate - rate, 0.f});
  // During a slide the position passes through the sections in between, and the menu should not
  // light each of them on the way.
  if (!IsTweening(scrollRect)) cabinMenu->SetMenuState(SectionAt(value.y));
}

void UI_CabinScrollView::SlideToTarget(int index) {
  TweenScrollY(scrollRect, 1.f - kSectionStep * static_cast<float>(index), tweenDuration).SetEase(Ease::OutSine);
}

void UI_CabinScrollView::OnStartBtnClick() { UIManager::Instance().OnPlayButton(*this); }

}  // namespace lf
