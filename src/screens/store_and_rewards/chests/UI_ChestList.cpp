/*
 * Draws the home row of stacked chests and the offer of one more slot. The list numbers its frames
 * from 0 and redraws them; each frame works out its status afresh from the chest system, so
 * nothing here has to be kept in step. A new chest flies in, is marked as viewed and then redraws
 * as a waiting one. Tapping a waiting chest passes its id and slot to the chest dialog, which
 * calls back to redraw the list after an opening.
 */
#include "screens/store_and_rewards/chests/UI_ChestList.h"

#include "economy/chests/ChestSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/store/Buyable.h"
#include "economy/store/StoreSystem.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "screens/store_and_rewards/chests/UI_ChestDialog.h"
#include "stage/environment/EnvironmentManager.h"
#include "stage/environment/EnvironmentSet.h"
#include "view/ViewController.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {
const RegisterTypes<UI_ChestListFrame, UI_ChestList> registered;
}

void UI_ChestListFrame::Describe(Type<UI_ChestListFrame>& t) {
  t.Field("chestButton", &UI_ChestListFrame::chestButton)
      .Field("addUnlockerButton", &UI_ChestListFrame::addUnlockerButton)
      .Field("chestImage", &UI_ChestListFrame::chestImage)
      .Field("noChestSprite", &UI_ChestListFrame::noChestSprite)
      .Field("chestShadow", &UI_ChestListFrame::chestShadow)
      .Field("shineMaterial", &UI_ChestListFrame::shineMaterial)
      .Field("chestBoxBG", &UI_ChestListFrame::chestBoxBG)
      .Field("bgImage", &UI_ChestListFrame::bgImage)
      .Field("priceText", &UI_ChestListFrame::priceText)
      .Field("clickTip", &UI_ChestListFrame::clickTip)
      .Field("localizeText", &UI_ChestListFrame::localizeText);
}

// The bounds check covers both the offer's index of -1 and slots past the end of the list of ids.
std::string UI_ChestListFrame::chestSettingId() const {
  const std::vector<std::string>& stack = ChestSystem::Instance().chestSystemStatus.currentStackingChestId;
  return index >= 0 && index < std::ssize(stack) ? stack[index] : "";
}

// The order of checks matters: the offer has no slot, so a negative index is settled first, and
// the size is tested before the id. With a stack size of 4, index 4 is Disable, while index 2
// without an id is Empty.
UI_ChestListFrame::ChestFrameStatus UI_ChestListFrame::currentStatus() const {
  const ChestSystem& chests = ChestSystem::Instance();
  if (index < 0)
    return chests.chestSystemStatus.CheckRequireExtraStack() ? ChestFrameStatus::Disable : ChestFrameStatus::PlusBtn;
  if (index >= chests.chestSystemStatus.currentStackSize()) return ChestFrameStatus::Disable;
  if (chestSettingId().empty()) return ChestFrameStatus::Empty;
  return chests.IsStackNewChest(index) ? ChestFrameStatus::New : ChestFrameStatus::Stack;
}

void UI_ChestListFrame::RefreshView() {
  const ChestFrameStatus status = currentStatus();
  // Done before the early return, so a disabled frame keeps no listener and a redrawn one does not
  // pile them up.
  chestButton->onClick.RemoveAllListeners();
  Object().SetActive(status != ChestFrameStatus::Disable);
  if (status == ChestFrameStatus::Disable) return;

  // Looked up for every visible frame, but its values are used only for Stack and New, where the
  // id is not empty.
  const auto& kind = ChestSetting::Instance().GetChestSettingDetailById(chestSettingId());
  const bool isWaiting = status == ChestFrameStatus::Stack;
  const bool isOffer = status == ChestFrameStatus::PlusBtn;
  const bool canOpen =
      isWaiting && CurrencyManager::Instance().VerifyCurrencyEnough(CurrencyType::ChestKey, kind.OpenRequiredKey);
  addUnlockerButton->Object().SetActive(isOffer);
  bgImage->Object().SetActive(isWaiting);
  localizeText->Object().SetActive(isWaiting);
  clickTip->SetActive(canOpen);
  // A new chest still shows the empty picture here, because its own picture is flying in on a
  // separate image.
  chestImage->SetSprite(isWaiting ? kind.Icon : noChestSprite);
  chestImage->material = canOpen ? shineMaterial : Material();
  chestShadow->SetColor(Color::Black().WithAlpha(isWaiting || isOffer ? 0.5f : 0.15f));

  if (isWaiting) {
    LocalizeExtensions::SetText(*localizeText, kind.Glyph());
    priceText->SetText(Format("<sprite={}>{}",
                              CurrencyManager::Instance().GetCurrency(CurrencyType::ChestKey)->TextSpriteIndex(),
                              kind.OpenRequiredKey));
    chestButton->onClick.Add(this, [this] { OpenChestDialog(); });
  } else if (!isOffer) {
    // Empty and New slots answer with a hint. The offer gets no listener here, as its own button
    // is wired in UI_ChestList::OnCreated.
    chestButton->onClick.Add(this, [this] {
      UI_MessageBubble::Show(Localization::Translate("Chest/ChestShadowMsg"), chestButton->GetRect());
    });
  }
  // The status stays New until the flight ends, so a redraw in between would launch a second copy
  // without the arrivingChest test.
  if (status == ChestFrameStatus::New && !arrivingChest) FlyIn(kind.Icon);
}

void UI_ChestListFrame::FlyIn(std::shared_ptr<Sprite> icon) {
  arrivingChest = Instantiate(*chestImage, chestImage->Object().Parent());
  arrivingChest->SetSprite(std::move(icon));
  RectTransform& rect = arrivingChest->GetRect();
  // Read before the copy is moved, since this is where the flight must end.
  const Vec2 home = rect.AnchoredPosition();
  rect.SetLocalScale(0.f);
  // Starts at three times the image's height on the anchored y axis: a height of 100 gives y =
  // 300.
  rect.SetAnchoredPosition({home.x, 3.f * rect.Size().y});
  // Takes one second in all: 0.2 of waiting, 0.3 of growing to triple size, then 0.5 in which the
  // joined tweens move it home and shrink it to normal together.
  Sequence(this)
      .AppendInterval(0.2f)
      .Append(TweenScale(rect, 3.f, 0.3f))
      .Append(TweenAnchoredPosition(rect, home, 0.5f).SetEase(Ease::InBack))
      .Join(TweenScale(rect, 1.f, 0.5f).SetEase(Ease::OutCirc))
      .OnComplete({this, [this] {
                     // Marking the chest as viewed must precede the redraw, or the frame would
                     // still be New and, with arrivingChest emptied, fly in again.
                     ChestSystem::Instance().SetIsViewed(index);
                     Destroy(&std::exchange(arrivingChest, nullptr)->Object());
                     RefreshView();
                   }});
}

// If the dialog's page is already up, its chest is swapped and redrawn by hand. If another page of
// the Chest state is up, the tap is ignored.
void UI_ChestListFrame::OpenChestDialog() {
  const Ref dialog = ViewController::Instance().GetInjectionInstance<UI_ChestDialog>();
  if (ViewController::Instance().IsOverPageLive(ViewPages::ChestOpenDialog)) {
    dialog->SetChest(chestSettingId(), index, 1);
    dialog->RefreshView();
  } else if (!ViewController::Instance().IsOverPageStateLive(ViewStates::Chest, true)) {
    dialog->SetChest(chestSettingId(), index, 1);
    ViewController::OverlayPageChanger().SetPage(ViewPages::ChestOpenDialog).Show();
  }
}

void UI_ChestList::Describe(Type<UI_ChestList>& t) {
  t.Field("chestListFrames", &UI_ChestList::chestListFrames).Field("plusBtnFrame", &UI_ChestList::plusBtnFrame);
}

void UI_ChestList::OnCreated() {
  // Wired once is enough: frame redraws clear the listeners of chestButton, not of this button.
  plusBtnFrame->addUnlockerButton->onClick.Add(this, [this] { OnAddUnlockerButtonClick(); });
}

void UI_ChestList::Refresh() {
  if (auto* list = ViewController::Instance().GetInjectionInstance<UI_ChestList>()) list->RefreshView();
}

void UI_ChestList::RefreshView() {
  RefreshColor();
  for (int slot = 0; const Ref<UI_ChestListFrame>& frame : chestListFrames) {
    // Set before the redraw, which derives the status from it. The offer's frame is not numbered
    // and keeps its -1.
    frame->index = slot++;
    frame->RefreshView();
  }
  plusBtnFrame->RefreshView();
}

// Tints all frames with the scenery's border colour at 80 percent, so a channel of 0.5 becomes
// 0.4. Alpha is taken from the first frame, so the list needs at least one. Without scenery the
// old colours stay.
void UI_ChestList::RefreshColor() {
  constexpr float kShade = 0.8f;
  const EnvironmentSet* scenery = EnvironmentManager::Instance().GetCurrentEnvironmentSet();
  if (!scenery) return;
  const Color& border = scenery->welcomeBorderColor;
  lastColor = {border.r * kShade, border.g * kShade, border.b * kShade, chestListFrames.front()->chestBoxBG->Alpha()};
  for (const Ref<UI_ChestListFrame>& frame : chestListFrames) frame->chestBoxBG->SetColor(lastColor);
  plusBtnFrame->chestBoxBG->SetColor(lastColor);
}

void UI_ChestList::OnAddUnlockerButtonClick() {
  Buyable* pass = StoreSystem::Instance().GetBuyable("battle_pass");
  if (!pass) return;
  // The buyable outlasts a tap, so the earlier handler is removed first; otherwise repeated taps
  // would redraw the list several times per result.
  pass->OnBuyResult.RemoveAllOf(this);
  pass->OnBuyResult.Add(this, [this](bool result) { OnBuyResult(result); });
  pass->DoConfirm();
}

}  // namespace lf
