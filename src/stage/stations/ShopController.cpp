/*
 * Runs the shop: Enter resets what belongs to one visit, and ViewEnter opens the page and has one
 * offer drawn per slot. A selected item gets its buy button, and a purchase pays, applies the
 * effects and starts Refill, which puts a new offer into the same slot. A slot's index means the
 * same in ItemGroupData, currentDisplayData, slots and the list on screen, so these must stay in
 * step.
 */
#include "stage/stations/ShopController.h"

#include "app/audio/AudioController.h"
#include "effects/EffectManager.h"
#include "engine/animation/Figure.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Toggle.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterDifficultySetting.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "screens/run_and_progress/stations/UI_ShopItemList.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/native/QV_APIController.h"
#include "stage/NodeStage.h"
#include "stage/stations/StationPage.h"
#include "view/kit/decorations/TextDecorations.h"
#include "view/kit/dialogs/UI_MessageBox.h"

namespace lf {
namespace {

const RegisterTypes<ShopController> registered;

constexpr StationPage kPage{ViewPages::GameShop};
constexpr float kRefillSeconds = 1.f;
constexpr float kHealDelay = 2.5f;
constexpr float kHeroBackSeconds = 0.4f;

std::string ShopText(const std::string& key) { return Localization::Translate("StageShop/" + key); }

}  // namespace

void ShopController::Describe(Type<ShopController>& t) {
  t.Base<StageStation>()
      .Field("playerPosDummy", &ShopController::playerPosDummy)
      .Field("adChestView", &ShopController::adChestView)
      .Field("adChestTip", &ShopController::adChestTip)
      .Field("adChestAnimation", &ShopController::adChestAnimation)
      .Field("adChestTextParams", &ShopController::adChestTextParams)
      .Field("adChestTimerText", &ShopController::adChestTimerText)
      .Field("adChestCountDownBarSprite", &ShopController::adChestCountDownBarSprite)
      .Field("adChestCountDownBarParticleTransform", &ShopController::adChestCountDownBarParticleTransform)
      .Field("adChestCountDownBarSizeHeight", &ShopController::adChestCountDownBarSizeHeight)
      .Field("adChestOpenParticle", &ShopController::adChestOpenParticle)
      .Field("adChestDisappearParticle", &ShopController::adChestDisappearParticle)
      .Field("ClaimCoinPos", &ShopController::ClaimCoinPos);
}

UI_ShopItemList& ShopController::List() const { return static_cast<UI_ShopItemList&>(*itemList); }

// Throws for an index without an offer. The cast holds because PickItemData and Refill put in
// nothing but shop items.
const ShopItemDataUsage& ShopController::OfferAt(int index) const {
  return static_cast<const ShopItemDataUsage&>(*currentDisplayData.at(index));
}

void ShopController::Init() {
  StageStation::Init();
  itemList = ViewController::Instance().GetInjectionInstance<UI_ShopItemList>();
  List().Init();
  // Bound once for the controller's life, so ClickItem itself has to check that a visit is on. A
  // toggle that goes off is no click.
  for (int i = 0; i < UI_ShopItemList::maxButtonCount; ++i) {
    List().Slot(i).GetToggle().onValueChanged.Add(this, [this, i](bool isOn) {
      if (isOn) ClickItem(i);
    });
  }
}

void ShopController::OnExitGamePlay() {
  StageStation::OnExitGamePlay();
  adChestLifeTask.Dispose();
}

void ShopController::Enter() {
  StageStation::Enter();
  // Starts the count of refreshes at zero, so the surcharges of one shop do not carry over to the
  // next.
  slots.assign(UI_ShopItemList::maxButtonCount, {});
  // The list of this visit. ownedShopItem lasts beyond it and is left alone.
  boughtItems.clear();
  selectedItemIndex.reset();
  EnterMoney = GamePlayController::Instance().coinInGameplay;
  OfferCoinChest();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_StoreEnter);
  StartRoutine(ShowPage(ViewPages::PlayEmpty));
}

void ShopController::ViewEnter() {
  // Hidden while the hero arrives; OnEnterEnd shows it again once the hero stands in place.
  TheHero().SetHPBarAvailable(false);
  StageStation::ViewEnter();
  StartRoutine(
      ShowPage(ViewPages::GameShop, {Visit(), [this] { RefreshItem(); }}, {Visit(), [this] { BindButtons(); }}));
  AchievementSystem::Instance().UpdateAchievement(AchievementType::CrashShopCeiling, 1,
                                                  AchievementProgressUpdateType::Addtive);
}

void ShopController::OnEnterEnd() {
  StageStation::OnEnterEnd();
  List().SetAllViewerSelectableEnable(true);
  TheHero().GetTransform().SetPosition(playerPosDummy->Position());
  TheHero().SetHPBarAvailable(true);
}

void ShopController::Leave() {
  StageStation::Leave();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_StoreLeave);
  LogVisit();
}

void ShopController::ViewLeave() { StartRoutine(ShowPage(ViewPages::PlayEmpty)); }

void ShopController::HeroBackAnimation() { DropHeroIn(0.f, kHeroBackSeconds, Ease::OutSine); }

Routine ShopController::StageRecover() {
  co_await Until([this] { return isInStationView; });
  co_await Seconds(kHealDelay);
  TheHero().HealToFull(playerPosDummy->Position());
}

// Slot i draws from group i, so the number of groups has to match the number of slots exactly, or
// the visit throws.
StationOffers ShopController::PickItemData() const {
  if (ItemGroupData.size() != kSlotCount) Throw("商店品項Group數量沒有填到正確數量");
  StationOffers offers;
  for (int i = 0; i < kSlotCount; ++i) offers.push_back(DrawFromGroup(i));
  return offers;
}

// Serves both the first offer and every refill, so a slot keeps to its group. What was just bought
// is not excluded and may come up again.
std::shared_ptr<ShopItemDataUsage> ShopController::DrawFromGroup(int index) const {
  const ShopItemDataGroup& group = *ItemGroupData.at(index);
  return group.GetDataUsage(DifficultyLevel()).at(Random::Range(0, group.Count()));
}

// The surcharge for a slot already bought from, scaled to the chapter's coin unit and rounded
// down. With a ratio of 0.5 and a unit of 15, one purchase adds 7 and two add 15; before the first
// it is 0.
int ShopController::GetFreshPrice(int freshTimes) {
  const int coinUnit = ChapterManager::Instance().currentChapter->DifficultyDetail().giveCoinUnit;
  return FloorToInt(static_cast<float>(freshTimes) * freshPriceRatioUnit * static_cast<float>(coinUnit));
}

// The discount covers the surcharge too, and the result is rounded up. A price of 100 with a
// surcharge of 7 at a ratio of 0.8 comes to 85.6, so 86 is charged.
int ShopController::GetCalcedPrice(int index, const ShopItemDataUsage& item) const {
  const int fullPrice = item.GetLevelData().price + GetFreshPrice(slots.at(index).freshTimes);
  // Discounts can add up to more than the whole.
  return std::max(0, CeilToInt(TheHero().GetShopDiscountRatio() * static_cast<float>(fullPrice)));
}

// Having exactly the price is enough.
bool ShopController::CheckCoinIsEnough(int index, const ShopItemDataUsage& item) const {
  return GamePlayController::Instance().coinInGameplay >= static_cast<float>(GetCalcedPrice(index, item));
}

void ShopController::RefreshItem() {
  ClearSelection();
  Speak("Dialog_Welcome");
  SetItemData(PickItemData());
}

void ShopController::BindButtons() {
  Button& exit = kPage.Control("Exit");
  exit.SetInteractable(true);
  BindButton(exit, Visit(), [this] { OnClickExitBtn(); });
  // Only a sign: a slot is refreshed by buying from it.
  kPage.Control<ViewElement>("RefreshNormal").OnShow(true);
  BindButton(kPage.Element<Button>("InVisableBtn"), Visit(), [this] { OnClickCoinChest(); });
}

void ShopController::ClearSelection() {
  // The group has to allow that no toggle is on before all are switched off. Without notice, no
  // toggle handler runs on the way.
  List().Group().allowSwitchOff = true;
  List().SetAllToggleIsOnWithoutNotify(false);
  selectedItemIndex.reset();
  HideAllBtnBuy();
}

void ShopController::ClickItem(int index) {
  if (!isInStation) return;
  // Once an item is selected, a second click on it must not switch it off.
  List().Group().allowSwitchOff = false;
  // A repeated click changes nothing, and a sold-out slot cannot be selected while it is being
  // refilled.
  if (selectedItemIndex == index || CheckItemIsSoldOut(index)) return;
  selectedItemIndex = index;
  const ShopItemDataUsage& offer = OfferAt(index);
  SetDialogTitleAndContent(offer.LocalizedTitle() + " " + ShopText(offer.GetLevelData().titleSuffix),
                           offer.LocalizedDescriptionFor(TheHero()));
  ShowBtnBuy(index);
}

void ShopController::ShowBtnBuy(int index) {
  // Keeps at most one buy button on screen, the one for the selected slot.
  HideAllBtnBuy();
  Button& buy = *List().Slot(index).btnBuy;
  buy.Object().SetActive(true);
  buy.SetInteractable(CanBuy(index));
  BindButton(buy, Visit(), [this, index] { ClickBtnBuy(index); });
}

void ShopController::HideAllBtnBuy() {
  for (int i = 0; i < UI_ShopItemList::maxButtonCount; ++i) List().Slot(i).btnBuy->Object().SetActive(false);
}

void ShopController::ClickBtnBuy(int index) {
  // Checked again at the click, as the button's state dates from the moment of selection.
  if (!isInStation || !CanBuy(index)) return;
  BuyItem(index);
  ClearSelection();
  List().FreshAllViewer();
  Speak("Dialog_BoughtItem");
}

void ShopController::BuyItem(int index) {
  GamePlayController& run = GamePlayController::Instance();
  // A pointer of its own keeps the item alive after Refill has replaced it in currentDisplayData.
  const auto item = std::static_pointer_cast<ShopItemDataUsage>(currentDisplayData.at(index));
  // Has to be worked out before freshTimes goes up, or this purchase would already pay the next
  // one's surcharge.
  const int price = GetCalcedPrice(index, *item);
  run.AddCoin(-price);
  boughtItems.push_back(item);
  ownedShopItem.push_back(item);
  EffectManager::Instance().AddRequestedEffects(TheHero(), item->GetLevelData().effects, {"Shop"});
  // Bars a second purchase from the slot until Refill clears the mark.
  slots[index].isSoldOut = true;
  ++slots[index].freshTimes;

  QV_APIController::VibrationAsPop();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_StorePurchase);
  Log::Info("購買商品：[{0}][${1}]", item->itemData->title, price);
  // The replacement is drawn now and shown after the wait. The routine belongs to the visit.
  run.AddToUpdateExecuter({Refill(index, DrawFromGroup(index)), Visit()});
}

Routine ShopController::Refill(int index, std::shared_ptr<ShopItemDataUsage> replacement) {
  List().Slot(index).ShowPreparing(kRefillSeconds);
  co_await Seconds(kRefillSeconds);
  List().Slot(index).HidePreparing();
  // The player may have left during the wait, and then the offers stay as they are.
  if (!isInStation) co_return;
  slots[index].isSoldOut = false;
  // Works on a copy with one entry exchanged, so the other slots keep their offers and prices.
  StationOffers offers = currentDisplayData;
  offers.at(index) = std::move(replacement);
  SetItemData(offers);
  List().Slot(index).PlayRefreshParticle();
}

// True when the player should be asked first: nothing was bought in this visit, although at least
// one offer can be bought. A single purchase is enough to leave unasked.
bool ShopController::ShouldNotExitCheck() const {
  if (!boughtItems.empty()) return false;
  for (int i = 0; i < std::ssize(currentDisplayData); ++i) {
    if (CanBuy(i)) return true;
  }
  return false;
}

void ShopController::OnClickExitBtn() {
  // The exit does nothing until the hero has arrived.
  if (!isEnterEnd) return;
  if (!ShouldNotExitCheck()) return SetInStation(false);
  const Callback<> leave(Visit(), [this] { SetInStation(false); });
  // Only the confirm button carries an action, so with Cancel the visit goes on.
  UI_MessageBox::Show("StageShop/Btn_Confirm", "StageShop/Msg_DoubleCheck",
                      {{"StageShop/Btn_Confirm", leave, UI_MessageBox::BtnColor::Red}, {"Cancel"}});
}

void ShopController::SetDialogTitleAndContent(const std::string& title, const std::string& content) {
  kPage.Element<UI_TitleContentTextBinder>("DialogBox").SetText(title, content);
}

void ShopController::Speak(const std::string& lineKey) {
  SetDialogTitleAndContent(ShopText("Speaker_Boss"), ShopText(lineKey));
}

void ShopController::LogVisit() const {
  using namespace AnalysicDefine::EventParameters;
  std::vector<std::string> ids;
  for (const auto& item : boughtItems) ids.push_back(item->GetID());
  const ChapterDataBase& chapter = *ChapterManager::Instance().currentChapter;
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  // Inside the class the bare name EnterMoney means the member, so the parameter of that name is
  // written in full.
  analytics.LogCustomEvent(AnalysicDefine::Event::nInGameShop,
                           {{AdRefresh, "False"},
                            {BoughtItem, Strings::Join(ids, ",")},
                            {ChapterId, chapter.GetID()},
                            {AnalysicDefine::EventParameters::EnterMoney, this->EnterMoney},
                            {LeaveMoney, GamePlayController::Instance().coinInGameplay},
                            {StageId, chapter.currentStage->id}});
  // A chest whose time ran out is not logged. One that was opened still is, as opening it stops
  // the countdown before the flag is cleared.
  if (!isCoinChestAdAvailable) return;
  analytics.LogCustomEvent(AnalysicDefine::Event::nInGameShopChest,
                           {{IsWatchAd, isClickCoinChestAd ? "True" : "False"}});
}

}  // namespace lf
