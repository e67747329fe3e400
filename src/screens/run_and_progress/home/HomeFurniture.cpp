/*
 * Redraws three parts of the home page from the state of other systems each time they start to
 * show. The crown button reads its star count and pays out on a click, the hero picks one figure
 * among its children, and the frame fits its quarters to the canvas and takes the scenery's
 * colour. None of them polls, so a change made while they are on screen appears only after another
 * refresh.
 */
#include "screens/run_and_progress/home/HomeFurniture.h"

#include "economy/chests/CrownCollectSystem.h"
#include "engine/reflect/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "progression/characters/CharacterManager.h"
#include "stage/environment/EnvironmentManager.h"
#include "view/ViewController.h"
#include "view/kit/UI_ProgressBar.h"

namespace lf {
namespace {

const RegisterTypes<UI_CrownCollectBtn, UI_HomeHero, UI_WelcomBoarder> registered;

// Pulls in the two edges of a stretched piece that face the middle.
void Quarter(RectTransform& piece, bool isRight, bool isTop, Vec2 inset) {
  // Both offsets are read first and written back together, so the two outer edges stay as they
  // were laid out. With an inset of (500, 900), a left bottom piece gets a max of (-500, -900),
  // and a right top piece a min of (500, 900).
  Vec2 min = piece.OffsetMin();
  Vec2 max = piece.OffsetMax();
  (isRight ? min.x : max.x) = isRight ? inset.x : -inset.x;
  (isTop ? min.y : max.y) = isTop ? inset.y : -inset.y;
  piece.SetOffsets(min, max);
}

}  // namespace

void UI_CrownCollectBtn::Describe(Type<UI_CrownCollectBtn>& t) {
  using Self = UI_CrownCollectBtn;
  t.Base<ViewElementLifeCycle>()
      .Field("progressBar", &Self::progressBar)
      .Field("btnBackground", &Self::btnBackground)
      .Field("shineMaterial", &Self::shineMaterial)
      .Field("button", &Self::button);
}

void UI_CrownCollectBtn::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  button->onClick.Add(this, [this] {
    // A click on an unfilled crown does nothing. After a payout the view is redrawn at once, since
    // the star count and the shine depend on it.
    if (!CrownCollectSystem::Instance().IsAvaliableCollect()) return;
    CrownCollectSystem::Instance().GetReward();
    RefreshView();
  });
}

void UI_CrownCollectBtn::RefreshView() {
  const CrownCollectSystem& crown = CrownCollectSystem::Instance();
  // The cast makes the division a floating one: with a maximum of 10, 3 stars give the text "3/10"
  // and a fill of 0.3.
  progressBar->SetProgress(fmt::format("{}/{}", crown.CurrentStar, CrownCollectSystem::maxStar),
                           static_cast<float>(crown.CurrentStar) / CrownCollectSystem::maxStar, nullptr);
  // The empty Material takes the shine off again once there is nothing to collect.
  btnBackground->material = crown.IsAvaliableCollect() ? shineMaterial : Material{};
}

void UI_HomeHero::OnStartShow() {
  // Visits each child, so the former character's figure goes off as the new one comes on. If no
  // name matches the id, all figures are hidden.
  for (SceneObject* figure : Object().Children())
    figure->SetActive(figure->name == CharacterManager::Instance().currentCharacterID);
}

void UI_WelcomBoarder::Describe(Type<UI_WelcomBoarder>& t) {
  using Self = UI_WelcomBoarder;
  t.Base<ViewElementLifeCycle>()
      .Field("flower_LB", &Self::flower_LB)
      .Field("flower_RB", &Self::flower_RB)
      .Field("flower_LT", &Self::flower_LT)
      .Field("flower_RT", &Self::flower_RT)
      .Field("WelcomBoarderBG_LB", &Self::WelcomBoarderBG_LB)
      .Field("WelcomBoarderBG_RB", &Self::WelcomBoarderBG_RB)
      .Field("WelcomBoarderBG_LT", &Self::WelcomBoarderBG_LT)
      .Field("WelcomBoarderBG_RT", &Self::WelcomBoarderBG_RT)
      .Field("colorImgs", &Self::colorImgs);
}

void UI_WelcomBoarder::OnStartShow() {
  RefreshSize();
  RefreshColor();
}

void UI_WelcomBoarder::RefreshSize() {
  const Vec2 canvas = ViewController::Instance().GetCanvas()->GetRect().Size();
  // The measured area is the grandparent, so the frame needs two ancestors, and moving it in the
  // hierarchy changes the result.
  const RectTransform& area = Object().Parent()->Parent()->GetRect();
  // Turns the offsets into a height. With a canvas 2000 high, area offsets of -100 at the top and
  // 50 at the bottom, and -30 for the frame's own bottom, it is -100 + 2000 + 30 - 50 = 1880, so
  // the quarters are inset by 940.
  const float height = area.OffsetMax().y + canvas.y - GetRect().OffsetMin().y - area.OffsetMin().y;
  const Vec2 inset = Vec2(canvas.x, height) * 0.5f;
  for (const Ref<RectTransform>& piece : {flower_LB, WelcomBoarderBG_LB}) Quarter(*piece, false, false, inset);
  for (const Ref<RectTransform>& piece : {flower_RB, WelcomBoarderBG_RB}) Quarter(*piece, true, false, inset);
  for (const Ref<RectTransform>& piece : {flower_LT, WelcomBoarderBG_LT}) Quarter(*piece, false, true, inset);
  for (const Ref<RectTransform>& piece : {flower_RT, WelcomBoarderBG_RT}) Quarter(*piece, true, true, inset);
}

void UI_WelcomBoarder::RefreshColor() {
  const EnvironmentSet* scenery = EnvironmentManager::Instance().GetCurrentEnvironmentSet();
  // Without a scenery the images keep their colour. lastColor starts as Clear, so the first
  // scenery with any other colour is applied.
  if (!scenery || scenery->welcomeBorderColor == lastColor) return;
  lastColor = scenery->welcomeBorderColor;
  for (const Ref<Image>& image : colorImgs) image->SetColor(lastColor);
}

}  // namespace lf
