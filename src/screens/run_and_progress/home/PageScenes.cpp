/*
 * Switches the world scenes of two pages on and off by listening to the page changes of
 * ViewController. The cabin's scene is also prepared each time its page is about to show: the
 * camera is reset, the elements move to the anchors for the screen's shape, and the covers of the
 * stone slots are updated. The layout is remembered and done again only when the shape changes.
 */
#include "screens/run_and_progress/home/PageScenes.h"

#include "engine/app/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/WorldText.h"
#include "progression/stones/StoneInstallSlotData.h"
#include "run/camera/CameraController.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<CabinController, CabinStone, StarDustController, CabinGenerator, UI_CabinGenerator> registered;

// Height over width.
constexpr float kSlimAspect = 1.889f;
constexpr float kNormalAspect = 1.555f;
constexpr float kAspectTolerance = 0.01f;

// From the start of a change to `page` until the end of a change to another.
void ShowWithPage(Ref<SceneObject> root, std::string page, Callback<> onShow = {}) {
  ViewController& pages = ViewController::Instance();
  pages.OnViewPageChangeStart.Add(root, [=](const ViewController::ViewPageTrisitionEventArgs& args) {
    if (args.viewPageWillShow->name != page) return;
    // The root goes on before onShow, so the preparation works on an active scene.
    root->SetActive(true);
    onShow();
  });
  pages.OnViewPageChangeEnd.Add(root, [=](const ViewController::ViewPageEventArgs& args) {
    // Waiting for the end of the change keeps the scene visible while its page is still leaving.
    if (args.currentViewPage->name != page) root->SetActive(false);
  });
}

}  // namespace

void CabinController::CabinLayoutElement::Describe(Type<CabinLayoutElement>& t) {
  using Self = CabinLayoutElement;
  t.Field("Obj", &Self::Obj)
      .Field("WideLoc", &Self::WideLoc)
      .Field("NormalLoc", &Self::NormalLoc)
      .Field("SlimLoc", &Self::SlimLoc);
}

void CabinController::Describe(Type<CabinController>& t) {
  using Self = CabinController;
  t.Field("root", &Self::root)
      .Field("layoutElements", &Self::layoutElements)
      .Field("titleText", &Self::titleText)
      .Field("titleBG", &Self::titleBG);
}

void CabinController::OnStarted() {
  const auto prepare = [this] {
    CameraController::Instance().ResetCamera();
    AutoLayoutElement();
    // The stones are optional: without a CabinStone this step is skipped.
    if (CabinStone* stones = CabinStone::Existing()) stones->RefreshView();
  };
  ShowWithPage(root, ViewPages::Cabin, {this, prepare});
}

void CabinController::AutoLayoutElement() {
  const float aspect = Screen::Size().y / Screen::Size().x;
  // The flag is needed because screenAspectRatio starts at 1.778: on a screen of that shape the
  // comparison alone would skip the first layout. Later the ratio is compared with that of the
  // latest layout, so small drifts add up until they count.
  if (isFirstAutoLayoutDone && std::abs(screenAspectRatio - aspect) < kAspectTolerance) return;
  screenAspectRatio = aspect;
  isFirstAutoLayoutDone = true;
  for (const CabinLayoutElement& element : layoutElements) {
    const Ref<SceneObject>& loc = aspect > kSlimAspect     ? element.SlimLoc
                                  : aspect > kNormalAspect ? element.NormalLoc
                                                           : element.WideLoc;
    SetElementLoc(*element.Obj, loc.Get());
  }
}

void CabinController::SetElementLoc(SceneObject& obj, SceneObject* loc) {
  // Without an anchor the object keeps its parent but is still reset to that parent's origin and
  // to scale 1. The reset follows the change of parent because both values are local.
  if (loc) obj.SetParent(loc);
  obj.GetTransform().SetLocalScale(1.f);
  obj.GetTransform().SetLocalPosition(Vec3(0.f));
}

void CabinStone::Describe(Type<CabinStone>& t) { t.Field("slots", &CabinStone::slots); }

void CabinStone::RefreshView() {
  const int unlocked = StoneInstallSlotData::CurrentUnlockStoneSlots();
  // The objects are covers, so they are on for locked slots: with 5 covers and 2 slots unlocked, 0
  // and 1 go off and 2 to 4 stay on.
  for (int slot = 0; slot < std::ssize(slots); ++slot) slots[slot]->SetActive(slot >= unlocked);
}

void StarDustController::Describe(Type<StarDustController>& t) { t.Field("root", &StarDustController::root); }

void StarDustController::OnStarted() { ShowWithPage(root, ViewPages::StarDust); }

}  // namespace lf
