/*
 * Draws the page where stones are installed and the overlay that lists blessings. RefreshView
 * pulls current data into the slots, points, effects and character values, both on each show and
 * on request. Scrolling takes its own path: the scroll position, scaled by syncScrollInfluence,
 * moves the scene that GoddessController holds. The stone list belongs to UI_StoneScrollView, so
 * the page takes it back whenever it is shown and keeps a wrapper as tall as the list needs. The
 * overlay turns the player's points into a level and makes one row for each blessing to be shown
 * at it.
 */
#include "screens/run_and_progress/stones/UI_GoddnessStone.h"

#include "app/AssetManager.h"
#include "data/FormulaParameterData.h"
#include "effects/EffectManager.h"
#include "engine/reflect/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/tasks/Watch.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "progression/characters/PlayerParametersManager.h"
#include "screens/run_and_progress/characters/UI_CharacterInfoValueList.h"
#include "screens/run_and_progress/stones/GoddessController.h"
#include "screens/run_and_progress/stones/StoneLists.h"
#include "stage/stations/MeditationItemData.h"
#include "view/PageShortcuts.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

const RegisterTypes<UI_GoddnessStone, UI_BlessInfoWindow> registered;

// In units of the page; templates/stones/ui/goddess.json is laid out to them.
constexpr float kSlotsTop = 830.f;
constexpr float kRoomAroundList = 624.f;

// Scrolling to the bottom lifts the scene one world unit for this much of the viewport's height.
constexpr float kViewportPerLift = 720.f;

std::string BlessingText(const MeditationItemDataUsage& blessing) {
  // A blessing has its own description where its effects' would leave out when they act.
  if (!blessing.GetLevelData().description.empty()) return "<size=80%>◆ </size>" + blessing.LocalizedDescription();
  // Each effect takes a line of its own and ends in a line break, the last one included. A
  // blessing with neither description nor effects gives an empty text.
  std::string text;
  for (const EffectInfo& effect : blessing.GetLevelData().effects) {
    text += Format("<nobr><size=80%>◆ </size>{}</nobr>\n", EffectManager::GetDefaultEffectDescription(effect));
  }
  return text;
}

}  // namespace

void UI_GoddnessStone::Describe(Type<UI_GoddnessStone>& t) {
  using T = UI_GoddnessStone;
  t.Field("stoneInstallSlots", &T::stoneInstallSlots)
      .Field("scrollRectMain", &T::scrollRectMain)
      .Field("scrollViewWrapper", &T::scrollViewWrapper)
      .Field("stoneListHolder", &T::stoneListHolder)
      .Field("CharacterChooseBtn", &T::CharacterChooseBtn)
      .Field("characterInvisibleBtn", &T::characterInvisibleBtn)
      .Field("meditationPointInfoBtn", &T::meditationPointInfoBtn)
      .Field("ui_StoneEffectBox", &T::ui_StoneEffectBox)
      .Field("valueList", &T::valueList)
      .Field("levelText", &T::levelText);
}

void UI_GoddnessStone::OnCreated() {
  scrollRectMain->onValueChanged.Add(this, [this](Vec2 position) { SyncScrollPosition(position.y); });
  CharacterChooseBtn->onClick.Add(this, [] { UIManager::ShowOverlay(ViewPages::CharacterScrollView); });
  characterInvisibleBtn->onClick.Add(this, [] { GoddessController::Instance().PlayRandomCharacterAnimation(); });
  meditationPointInfoBtn->onClick.Add(this, [] { UIManager::ShowOverlay(ViewPages::BlessInfo); });
}

void UI_GoddnessStone::OnStarted() {
  const Ref<RectTransform> list = InjectedScreen<UI_StoneScrollView>().scrollViewContent;
  // The list's height changes as its tiles do, so it is watched rather than read once. A list 1000
  // high makes the wrapper 1624 high, and the width stays as it was.
  Watch(
      this, [list] { return list->Size().y; },
      [this](float height) {
        scrollViewWrapper->SetSizeDelta({scrollViewWrapper->SizeDelta().x, height + kRoomAroundList});
      });
}

void UI_GoddnessStone::OnStartShow() {
  // The page has placed the list just before. It is an element of its own, since an overlay borrows it.
  InjectedScreen<UI_StoneScrollView>().Object().SetParent(&*stoneListHolder, Keep::LocalPlacement);
  RefreshView(false);
  // A fade left from an earlier show would write syncScrollInfluence at the same time as the new
  // one, so it is ended first.
  KillTweens(this);
  // The scene eases from its resting place to where the scroll position puts it. Each step applies
  // the position again, because the player may not be scrolling and then no scroll event would
  // move the scene.
  TweenField(this, syncScrollInfluence, 1.f, 0.3f)
      .From(0.f)
      .SetDelay(0.2f)
      .SetEase(Ease::InOutCubic)
      .OnUpdate({this, [this] { SyncScrollPosition(scrollRectMain->VerticalPosition()); }});
}

void UI_GoddnessStone::RefreshView(bool pullScrollView) {
  stoneInstallSlots->RefreshView();
  FreshMeditationPointValue();
  ui_StoneEffectBox->RefreshView();
  FreshCharacterInfo(true);

  RectTransform& content = *scrollRectMain->content;
  // The content only ever moves back towards the top: an offset of 1200 becomes 830, while one of
  // 400 stays, since the slots are not scrolled past yet.
  if (pullScrollView && content.AnchoredPosition().y > kSlotsTop) {
    content.SetAnchoredPosition({content.AnchoredPosition().x, kSlotsTop});
  }
}

void UI_GoddnessStone::FreshCharacterInfo(bool juicy) { valueList->FreshInfoAndUI(juicy); }

void UI_GoddnessStone::FreshMeditationPointValue() {
  const int points = PlayerParametersManager::Instance().GetMeditationPoint();
  LocalizeExtensions::SetText(*levelText, Format("<sprite=0> {}</size>", points));
}

// World units for the whole scroll range, negative because SyncScrollPosition multiplies it by a
// value that falls from 0 to -1. A viewport 1440 high gives -2.
float UI_GoddnessStone::UItoSpriteScrollRate() const { return scrollRectMain->Viewport().Size().y / -kViewportPerLift; }

void UI_GoddnessStone::SyncScrollPosition(float position) {
  SceneObject& scene = *GoddessController::Instance().root;
  if (!scene.IsActiveSelf()) return;
  // With a rate of -2 and full influence, the top (1) leaves the scene at 0, the middle (0.5)
  // lifts it by 1 and the bottom (0) by 2.
  scene.GetTransform().SetPosition({0.f, syncScrollInfluence * (position - 1.f) * UItoSpriteScrollRate(), 0.f});
}

void UI_BlessInfoWindow::Describe(Type<UI_BlessInfoWindow>& t) {
  using T = UI_BlessInfoWindow;
  t.Field("infoBar", &T::infoBar)
      .Field("root", &T::root)
      .Field("leaveBtn", &T::leaveBtn)
      .Field("levelText", &T::levelText);
}

void UI_BlessInfoWindow::OnCreated() {
  // RefreshView takes its rows from this pool, so the pool has to be made before the overlay is
  // first shown.
  pool = ViewElementRequestedPool(infoBar);
  leaveBtn->onClick.Add(this, [] { UIManager::LeaveOverlay(ViewPages::BlessInfo); });
}

void UI_BlessInfoWindow::RefreshView() {
  // The rows of the last show go back to the pool first; otherwise the new ones would be added
  // below them.
  pool.RecoveryAll();
  GenerateItemInfo(FreshMeditationPointValue());
}

// The label and the level come from the same reading of the points, so the number shown and the
// blessings listed always agree.
int UI_BlessInfoWindow::FreshMeditationPointValue() {
  const int points = PlayerParametersManager::Instance().GetMeditationPoint();
  levelText->SetText(Format("<sprite=0> <b>{}</b>", points));
  return AssetManager::GetAsset<FormulaParameterData>(AssetManager::Address::FormulaParameterData)
      ->GetMeditationItemLevelFormula(points);
}

void UI_BlessInfoWindow::GenerateItemInfo(int level) {
  const auto all = AssetManager::GetAsset<MeditationItemDataGroup>(AssetManager::Address::MeditationItemDataGroup_All);
  for (const auto& blessing : all->GetDataUsage(level)) {
    if (!blessing->GetMeditationItemData().isShowInBlessInfo) continue;
    ReferenceLinker& row = *pool.Request<ReferenceLinker>(root);
    row.Require<Text>("Text").SetText(BlessingText(*blessing));
    row.Require<Image>("Icon").SetSprite(blessing->itemData->image);
  }
}

}  // namespace lf
