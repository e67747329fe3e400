/*
 * Draws the trophy cabinet and the window about one trophy from the trophy table and each trophy's
 * record. The cabinet builds its tiles on showing while it has none, then redraws them, the value
 * list and the won/total title. Tapping a tile fills the shared info window, clears that trophy's
 * notice and redraws the tile. Tile and window choose between won and unwon pictures through the
 * same look helper.
 */
#include "screens/run_and_progress/trophies/TrophyScreens.h"

#include "effects/EffectManager.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "progression/trophies/TrophyManager.h"
#include "screens/run_and_progress/characters/UI_CharacterInfoValueList.h"
#include "screens/run_and_progress/stones/UI_StoneBase.h"
#include "view/PageShortcuts.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/UIManager.h"
#include "view/kit/UI_Notify.h"

namespace lf {
namespace {

const RegisterTypes<UI_TrophyItem, UI_TrophyCabin, UI_TrophyInfo> registered;

std::string EffectText(const TrophyData& trophy) {
  std::vector<std::string> lines = EffectManager::GetDefaultEffectsDescriptions(trophy.effects);
  for (std::string& line : lines) line = StoneViews::EffectLine(line);
  return Strings::Join(lines, "\n");
}

}  // namespace

void TrophyLook::Describe(Type<TrophyLook>& t) {
  using T = TrophyLook;
  t.Field("getIcon", &T::getIcon)
      .Field("ungetIcon", &T::ungetIcon)
      .Field("getRoot", &T::getRoot)
      .Field("ungetRoot", &T::ungetRoot);
}

// Both sprites are set whatever the record says; only the root that matches isActive is switched
// on.
void TrophyLook::Show(const TrophyData& trophy) const {
  const bool isWon = trophy.GetRecord().isActive;
  getIcon->SetSprite(trophy.icon);
  ungetIcon->SetSprite(trophy.ungetIcon);
  getRoot->SetActive(isWon);
  ungetRoot->SetActive(!isWon);
}

void UI_TrophyItem::Describe(Type<UI_TrophyItem>& t) {
  using T = UI_TrophyItem;
  t.Field("btn", &T::btn).Field("NotifyObject", &T::NotifyObject).Field("look", &T::look);
}

// Keeps the address of the row, so the row must outlive the tile. FreshView and Open dereference
// it, so Bind has to come first.
void UI_TrophyItem::Bind(const TrophyData& shown) {
  trophy = &shown;
  Object().name = shown.id;
  btn->onClick.RemoveAllListeners();
  btn->onClick.Add(this, [this] { Open(); });
}

void UI_TrophyItem::FreshView() {
  look.Show(*trophy);
  NotifyObject->SetActive(trophy->GetRecord().isNotify);
}

void UI_TrophyItem::Open() {
  InjectedScreen<UI_TrophyInfo>().Show(*trophy);
  // The notice is cleared before FreshView, which reads isNotify again to switch off the tile's
  // mark.
  TrophyManager::Instance().ClearNotifyRecord(*trophy);
  FreshView();
  UI_Notify::Refresh();
}

void UI_TrophyCabin::Describe(Type<UI_TrophyCabin>& t) {
  using T = UI_TrophyCabin;
  t.Base<ViewElementLifeCycle>()
      .Field("itemContainer", &T::itemContainer)
      .Field("itemTemplate", &T::itemTemplate)
      .Field("characterInfoValueList", &T::characterInfoValueList)
      .Field("trophyTitleParamManager", &T::trophyTitleParamManager);
}

void UI_TrophyCabin::OnBeforeShow() {
  if (items.empty()) Init();
  FreshView();
}

void UI_TrophyCabin::Init() {
  // Taken by reference because each tile keeps a pointer to its row; a copy made in the loop would
  // leave that pointer dangling.
  for (const TrophyData& trophy : TrophySetting::Instance().GetData()) {
    items.emplace_back(Instantiate(*itemTemplate, &*itemContainer))->Bind(trophy);
  }
}

// Builds no tiles: before the first showing it updates only the value list and the title.
void UI_TrophyCabin::FreshView() {
  for (const Ref<UI_TrophyItem>& item : items) item->FreshView();
  characterInfoValueList->FreshInfoAndUI(false);
  const auto [won, total] = TrophyManager::Instance().GetActiveAmount();
  trophyTitleParamManager->SetParameter("amount", won);
  trophyTitleParamManager->SetParameter("totalAmount", total);
}

void UI_TrophyInfo::Describe(Type<UI_TrophyInfo>& t) {
  using T = UI_TrophyInfo;
  t.Base<ViewElementLifeCycle>()
      .Field("look", &T::look)
      .Field("title", &T::title)
      .Field("description", &T::description)
      .Field("backBtn", &T::backBtn);
}

void UI_TrophyInfo::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  backBtn->onClick.Add(this, [] { UIManager::LeaveOverlay(ViewPages::TrophyWindow); });
}

// Fills the window before it is shown, so it opens on the tapped trophy and not on the previous
// one.
void UI_TrophyInfo::Show(const TrophyData& trophy) {
  look.Show(trophy);
  const std::string story =
      trophy.GetRecord().isActive ? trophy.GetLocalizedDescription() : trophy.GetLocalizedDeactiveDescription();
  LocalizeExtensions::SetText(*title, trophy.GetLocalizedTitle());
  // Effects come first, one per line, then a blank line and the story; two effects give
  // "A\nB\n\nstory".
  LocalizeExtensions::SetText(*description, EffectText(trophy) + "\n\n" + story);
  UIManager::ShowOverlay(ViewPages::TrophyWindow);
}

}  // namespace lf
