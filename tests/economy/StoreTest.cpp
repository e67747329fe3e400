#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "economy/currency/CurrencyManager.h"
#include "economy/purchase/IAPController.h"
#include "economy/purchase/IAPSetting.h"
#include "economy/store/StoreSetting.h"
#include "economy/store/StoreSystem.h"
#include "economy/store/parts/BuyablePayments.h"
#include "economy/store/parts/BuyablePlugins.h"
#include "economy/store/parts/BuyablePrizes.h"
#include "engine/app/Engine.h"
#include "engine/app/Input.h"
#include "engine/app/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Language.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "persistence/LocalPrefs.h"
#include "platform/local/StandIn.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "screens/store_and_rewards/store/StoreWidgets.h"
#include "screens/store_and_rewards/store/UI_PurchaseConfirmBoxes.h"
#include "screens/store_and_rewards/store/UI_StoreScrollRect.h"
#include "support/GameTest.h"
#include "view/ViewController.h"

namespace lf {
namespace {

class StoreTest : public GameTest {
 protected:
  StoreTest() { Boot(); }

  static StoreSystem& Store() { return StoreSystem::Instance(); }
  static Buyable& Item(const std::string& id) { return *Ref(Store().GetBuyable(id)); }
  static int Held(CurrencyType kind) { return CurrencyManager::Instance().GetCurrency(kind)->amount; }
  static int Gems() { return Held(CurrencyType::IAP); }
  static void GiveGems(int amount) { CurrencyManager::Instance().AddCurrency(CurrencyType::IAP, amount, "Test"); }
  static bool IsUp(const char* overlay) { return ViewController::Instance().IsOverPageLive(overlay, true); }

  void StartAgain(double hoursLater = 0) {
    const DateTime then = Clock::UtcNow().AddHours(hoursLater);
    Restart();
    Clock::Fix(then);
    Boot();
  }

  void CollectPrizes() {
    ASSERT_TRUE(Reaches(ViewPages::GetReward));
    Input::PostPointerMove({0.5f, 0.6f});
    Input::PostPointerButton(true);
    ASSERT_TRUE(Reaches(ViewPages::GetReward_Result));
    Input::PostPointerButton(false);
    Tap("LeaveBtn");
    RunSeconds(1.f);
  }
};

TEST_F(StoreTest, EveryItemHasATitleAPriceAndASaleableProduct) {
  for (Buyable* item : Store().GetAllBuyables()) {
    EXPECT_NE(item->GetTitle(), "") << item->id;
    EXPECT_NE(Store().GetPriceText(item->id), "") << item->id;
    EXPECT_EQ(Store().FindBuyable(item->id), item) << item->id << " is listed twice";
  }
  for (const IAPSetting::Product& product : IAPSetting::Instance().catalog.products) {
    EXPECT_TRUE(IAPSetting::Product::ValidateTier(product.tier)) << product.id;
  }
  EXPECT_EQ(Store().GetPriceText("diamond_supergiant"), "$99.99");
}

TEST_F(StoreTest, CurrencyIsTakenOnlyWhenThePlayerConfirmsAndCanPay) {
  Buyable& keys = Item("keys_small");
  const int keysBefore = Held(CurrencyType::ChestKey);
  keys.DoBuy();
  ASSERT_TRUE(Reaches(ViewPages::PurchaseConfirm_Simple));
  EXPECT_FALSE(keys.GetBuyableImplement()->IsConsumeEnough());
  Tap("Close");
  RunSeconds(1.f);
  EXPECT_FALSE(Buyable::IsBuying());
  EXPECT_EQ(Held(CurrencyType::ChestKey), keysBefore);

  GiveGems(35);
  keys.DoBuy();
  ASSERT_TRUE(Reaches(ViewPages::PurchaseConfirm_Simple));
  ExpectError("Last buy action is not finish");
  Item("daily_gems").DoBuy();
  Tap("BtnBuy");
  CollectPrizes();
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(Held(CurrencyType::ChestKey), keysBefore + 6);
  EXPECT_FALSE(IsUp(ViewPages::PurchaseConfirm_Simple));
}

TEST_F(StoreTest, DailyGiftsComeBackAtMidnightAndNotAtARestart) {
  for (const char* id : {"daily_gems", "daily_dust"}) {
    Item(id).DoBuy();
    CollectPrizes();
  }
  StartAgain();
  EXPECT_EQ(Gems(), 10);
  EXPECT_FALSE(Item("daily_gems").IsAvailable());
  EXPECT_EQ(Store().GetPriceText("daily_dust"), "<sprite=1>10");
  StartAgain((Clock::Today().AddDays(1) - Clock::Now()).TotalHours());
  EXPECT_TRUE(Item("daily_gems").IsAvailable());
  EXPECT_EQ(Store().GetPriceText("daily_dust"), "Free");
}

TEST_F(StoreTest, OnlyAWatchedAdvertisementPaysAndItsBoxThenCloses) {
  Item("welcome_ad").DoConfirm();
  Tap("BtnBuy");
  TapStandIn("Skip");
  RunSeconds(1.f);
  EXPECT_EQ(Gems(), 0);
  Tap("BtnBuy");
  TapStandIn("Finish");
  CollectPrizes();
  EXPECT_EQ(Gems(), 15);
  EXPECT_FALSE(IsUp(ViewPages::PurchaseConfirm));
}

TEST_F(StoreTest, AnItemForSeveralAdvertisementsSellsOutForTheDay) {
  Settings::Override("standIns.ads.seconds", "0.1");
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Item("keys_ad").IsAvailable());
    Item("keys_ad").DoBuy();
    TapStandIn("Finish");
    CollectPrizes();
  }
  StartAgain();
  EXPECT_FALSE(Item("keys_ad").IsAvailable());
  StartAgain(24);
  EXPECT_EQ(Store().GetMutilTimesItem("keys_ad", 3).LeftBaughtTimes(), 3);
}

// The watched advertisement is counted in the frame that it ends. What it pays for, with the ware's own marks, must be
// in that frame's write too: a kill between two writes would keep the count and lose the ware.
TEST_F(StoreTest, AWareForAnAdvertisementIsKeptInTheWriteThatCountsTheAdvertisement) {
  const std::string watched = "__entity.Achievement.A_WatchAdvertisement.progressValue";
  Settings::Override("standIns.ads.seconds", "0.1");
  for (const auto& [id, answer] :
       {std::pair{"ad_coins", "Skip"}, {"slot_ad", "Finish"}, {"keys_ad", "Finish"}, {"daily_chest", "Finish"}}) {
    SCOPED_TRACE(id);
    StartAgain();
    const int before = LocalPrefs::GetInt(watched, 0);
    std::vector<std::pair<bool, bool>> writes;  // whether the advertisement was counted, and the ware bought
    LocalPrefs::OnSaveFinish() = {
        Owner::Forever(),
        [&, id] { writes.emplace_back(LocalPrefs::GetInt(watched, 0) > before, Store().CheckProductIsBaught(id)); }};
    Item(id).DoBuy();
    TapStandIn(answer);
    RunSeconds(1.f);
    LocalPrefs::OnSaveFinish() = nullptr;
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back(), std::pair(true, true));
    for (const auto& [isCounted, isBought] : writes) EXPECT_EQ(isCounted, isBought);
  }
}

TEST_F(StoreTest, RealMoneyGrantsOnlyWhenPaidAndTheBonusOnlyOnce) {
  const auto buy = [this](const char* answer) {
    Item("diamond_tiny").DoBuy();
    TapStandIn(answer);
    RunSeconds(1.f);
  };
  buy("Cancel");
  Settings::Override("standIns.purchases.fail", "true");
  buy("Pay");
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(IsUp(ViewPages::Loading));

  Settings::Override("standIns.purchases.fail", "false");
  for (const int total : {160, 240}) {
    buy("Pay");
    CollectPrizes();
    EXPECT_EQ(Gems(), total);
  }
}

TEST_F(StoreTest, APurchaseEndsWithAWordToThePlayerWhenTheStoreCannotOrDoesNotAnswer) {
  const auto buy = [this] {
    Item("diamond_tiny").DoBuy();
    TapStandIn("Pay");
    RunSeconds(1.f);
  };
  const auto expectTold = [this](const std::string& message) {
    EXPECT_FALSE(IsUp(ViewPages::Loading));
    EXPECT_FALSE(Buyable::IsBuying());
    EXPECT_TRUE(Shows(message)) << message;
    TapText("Confirm");
    RunSeconds(1.f);
  };
  // As on a full disk, the store cannot keep the purchase until it is confirmed.
  const std::string blocked = StandIn::FilePath("pending_purchases.txt.tmp");
  std::filesystem::create_directories(std::filesystem::path(blocked).parent_path());
  std::filesystem::create_symlink("/dev/full", blocked);
  buy();
  expectTold("The store cannot take purchases right now");
  EXPECT_EQ(Gems(), 0);

  std::filesystem::remove(blocked);
  Settings::Override("standIns.purchases.delay", std::to_string(BuyableImplIAP::kStoreAnswerSeconds + 5.f));
  Item("diamond_tiny").DoBuy();
  RunSeconds(BuyableImplIAP::kStoreAnswerSeconds - 1.f);
  EXPECT_TRUE(IsUp(ViewPages::Loading));
  RunSeconds(2.f);
  expectTold("The store has not answered");
  TapStandIn("Pay");
  CollectPrizes();
  EXPECT_EQ(Gems(), 160) << "a payment after the wait is granted all the same";

  Settings::Override("standIns.purchases", R"({"delay": 0, "hold": true})");
  buy();
  RunSeconds(BuyableImplIAP::kStoreAnswerSeconds);
  expectTold("The store has not answered");
  StartAgain();
  RunSeconds(1.f);
  EXPECT_EQ(Gems(), 240) << "and so is one that the store delivers at the next start";
}

// On a phone the store's sheet and the advertisement take the back key themselves: it cancels the purchase and skips
// an advertisement that is not yet watched, and the game behind them hears nothing of it.
TEST_F(StoreTest, TheBackKeyCancelsThePurchaseSheetAndSkipsTheAdvertisement) {
  const auto pressBackOver = [this](const std::string& standInText) {
    ASSERT_TRUE(RunUntil([&] { return StandInShows(standInText); })) << standInText;
    PressBack();
    RunSeconds(1.f);
    EXPECT_FALSE(StandInShows(standInText));
    EXPECT_FALSE(Shows("Quit the game?"));
    EXPECT_EQ(Gems(), 0);
  };
  Item("diamond_tiny").DoBuy();
  pressBackOver("No money is charged");
  EXPECT_FALSE(Buyable::IsBuying());
  EXPECT_FALSE(IsUp(ViewPages::Loading));

  Item("welcome_ad").DoConfirm();
  Tap("BtnBuy");
  pressBackOver("Skip");
  EXPECT_TRUE(IsUp(ViewPages::PurchaseConfirm));
  Tap("BtnBuy");
  TapStandIn("Finish");
  CollectPrizes();
  EXPECT_EQ(Gems(), 15);
}

// The sale pack shows the regular price of the sprite beside its own, and the store is built before a slow store
// service has answered.
TEST_F(StoreTest, PricesAreBlankUntilASlowStoreServiceAnswers) {
  Restart();
  Settings::Override("standIns.purchases.delay", "60");
  Boot();
  EXPECT_EQ(Store().GetPriceText("function_coinelf"), "");
  RunSeconds(61.f);
  EXPECT_EQ(Store().GetPriceText("function_coinelf"), "$4.99");
}

TEST_F(StoreTest, APurchaseThatCompletesAfterARestartIsGrantedOnceToItsItem) {
  Settings::Override("standIns.purchases.hold", "true");
  Item("function_coinelf").DoBuy();
  TapStandIn("Pay");
  RunSeconds(1.f);
  EXPECT_FALSE(VIPFunctionManager::Instance().isCoinElf);
  for (int start = 0; start < 2; ++start) {
    StartAgain();
    RunSeconds(1.f);
    EXPECT_TRUE(VIPFunctionManager::Instance().isCoinElf);
    EXPECT_EQ(Held(CurrencyType::Function_CoinElf), 1);
  }
}

// The store hears that a purchase went through only when the save on disk holds its items, and a purchase that it
// delivers again after a kill between the two is confirmed without being granted twice.
TEST_F(StoreTest, APurchaseIsConfirmedOnlyOnceItsItemsAreOnDiskAndNeverGrantedTwice) {
  const std::string pendingPath = Engine::Options().dataFolder + "/services/pending_purchases.txt";
  const auto pending = [&] { return Files::Read(pendingPath).value_or(""); };
  std::vector<std::string> pendingAtWrites;
  LocalPrefs::OnSaveFinish() = {Owner::Forever(), [&] { pendingAtWrites.push_back(pending()); }};
  Item("diamond_tiny").DoBuy();
  TapStandIn("Pay");
  RunSeconds(1.f);
  LocalPrefs::OnSaveFinish() = nullptr;
  const int granted = Gems();
  EXPECT_GT(granted, 0);
  ASSERT_FALSE(pendingAtWrites.empty());
  EXPECT_THAT(pendingAtWrites.front(), testing::StartsWith("diamond_tiny test-"));
  EXPECT_EQ(pending(), "");
  CollectPrizes();

  // As if the game had been killed after its write and before the store heard of it.
  Files::WriteAtomic(pendingPath, pendingAtWrites.front());
  StartAgain();
  RunSeconds(1.f);
  EXPECT_EQ(Gems(), granted);
  EXPECT_EQ(pending(), "");

  // A purchase that the save does not hold is granted once, now without the bonus of the first.
  Files::WriteAtomic(pendingPath, "diamond_tiny test-99");
  StartAgain();
  RunSeconds(1.f);
  EXPECT_EQ(Gems(), granted + granted / 2);
  EXPECT_EQ(pending(), "");
}

// The save keeps the marks of what it granted wherever it goes: copied into a new data folder with only the save and
// the device's preferences, as a player moving to another machine would, or left without the store's own files. A
// purchase there has a mark of its own, and is granted.
TEST_F(StoreTest, APurchaseAfterTheSaveMovedToAnotherFolderIsGranted) {
  const auto buy = [this] {
    Item("diamond_tiny").DoBuy();
    TapStandIn("Pay");
    RunSeconds(1.f);
    CollectPrizes();
  };
  buy();
  const int first = Gems();
  ASSERT_GT(first, 0);
  for (int move = 1; move <= 2; ++move) {
    SCOPED_TRACE(move);
    Restart();
    std::filesystem::remove_all(StandIn::FilePath(""));
    Boot();
    const int before = Gems();
    buy();
    EXPECT_EQ(Gems(), before + first / 2);
    EXPECT_EQ(Files::Read(StandIn::FilePath("pending_purchases.txt")).value_or(""), "");
  }
}

// The store's marks come from outside, and the save keeps those granted in one list joined by ";": a mark that holds it
// must still be known there when the store delivers its purchase again after a kill.
TEST_F(StoreTest, APurchaseWhoseMarkHoldsTheListSeparatorIsNotGrantedTwice) {
  const std::string pendingPath = StandIn::FilePath("pending_purchases.txt");
  for (const char* transaction : {"GPA;1", ";", "half;50%;off"}) {
    SCOPED_TRACE(transaction);
    const std::string purchase = Format("diamond_tiny {}", transaction);
    Files::WriteAtomic(pendingPath, purchase);
    const int before = Gems();
    StartAgain();
    RunSeconds(1.f);
    const int granted = Gems();
    EXPECT_GT(granted, before);
    // As if the game had been killed after its write and before the store heard of it.
    Files::WriteAtomic(pendingPath, purchase);
    StartAgain();
    RunSeconds(1.f);
    EXPECT_EQ(Gems(), granted);
    EXPECT_EQ(Files::Read(pendingPath).value_or(""), "");
  }
}

// A game that could not read some records would keep a purchase's mark and transaction without all that it grants, or
// the other way round: it takes no payment, telling the player before they pay, and leaves one already paid with the
// store. The next game that reads everything grants that one once.
TEST_F(StoreTest, AGameThatCouldNotReadSomeRecordsTakesNoPaymentAndLeavesAPaidOneWithTheStore) {
  const std::string pendingPath = StandIn::FilePath("pending_purchases.txt");
  const auto pending = [&] { return Files::Read(pendingPath).value_or(""); };
  const auto startWith = [this](const std::string& failingManager) {
    Restart();
    Settings::Override("startUp.failingManager", Format("\"{}\"", failingManager));
    Boot();
    RunSeconds(1.f);
  };
  int paid = 0;
  for (const char* manager : {"CurrencyManager", "StoneSystem", "SevenDayPrizeSystem_v2"}) {
    SCOPED_TRACE(manager);
    const int gems = Gems();
    // Paid in a game that was killed before it granted it.
    const std::string purchase = Format("diamond_tiny test-{}", ++paid);
    Files::WriteAtomic(pendingPath, purchase);
    ExpectError(Format("{} could not start", manager));
    startWith(manager);
    EXPECT_EQ(pending(), purchase);
    Item("diamond_tiny").DoBuy();
    RunSeconds(1.f);
    EXPECT_FALSE(IsUp(ViewPages::Loading));
    EXPECT_TRUE(Shows("The store cannot take purchases right now"));
    TapText("Confirm");
    RunSeconds(1.f);
    EXPECT_EQ(pending(), purchase) << "nothing more was paid";

    startWith("");
    EXPECT_EQ(pending(), "");
    EXPECT_EQ(Gems(), gems + (paid == 1 ? 160 : 80)) << "the first with its bonus";
  }
}

// A second payment for the same product that the store delivers in the frame of the first, while its item still waits
// to end the first purchase, has no part waiting for it and goes to the item: it is granted too, not taken for the
// first, whose items are already given.
TEST_F(StoreTest, TwoPaymentsForOneProductInOneFrameAreEachGranted) {
  bool isSecondDelivered = false;
  Engine::On(FramePhase::End).Add(this, [&] {
    if (Gems() == 0 || std::exchange(isSecondDelivered, true)) return;
    StoreProduct second = *IAPController::Instance().GetProduct("diamond_tiny");
    second.transactionID = "test-second";
    IAPController::Instance().ProcessPurchase(second);
  });
  Item("diamond_tiny").DoBuy();
  TapStandIn("Pay");
  RunSeconds(1.f);
  ASSERT_TRUE(isSecondDelivered);
  CollectPrizes();
  EXPECT_EQ(Gems(), 240) << "the first pack with its bonus, and the second without";
}

TEST_F(StoreTest, TheDailySlotsKeepTheirPrizesAndAllowFiveRefreshesADay) {
  const auto refreshes = []() -> RefreshStatus& { return Store().GetRefreshStatus(StoreSystem::kLimitGroup, 1); };
  const auto prize = [] { return Item("slot_free").GetComponent<Buyable_CurrencyPrize>()->currency; };
  const auto drawn = prize();
  Item("slot_free").DoBuy();
  CollectPrizes();
  StartAgain();
  EXPECT_EQ(prize(), drawn);
  EXPECT_FALSE(Item("slot_free").IsAvailable());

  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(refreshes().IsRefreshAvailable());
    ViewController::Instance().GetInjectionInstance<UI_StoreScrollRect>()->ForceRefreshLimit();
  }
  EXPECT_TRUE(Item("slot_free").IsAvailable());
  StartAgain();
  EXPECT_FALSE(refreshes().IsRefreshAvailable());
  StartAgain(24);
  EXPECT_EQ(refreshes().alreadyRefreshTime, 0);
}

TEST_F(StoreTest, ALimitedOfferRunsOnceFromWhenItIsProvidedAndFollowsItsDependency) {
  EXPECT_FALSE(Item("pack_limit_tiny").IsAvailable());
  for (const char* id : {"pack_limit_tiny", "pack_coinelf_sale"}) Store().StartProvideLimitOffer(id);
  StartAgain(47);
  EXPECT_TRUE(Item("pack_limit_tiny").IsAvailable());
  StartAgain(2);
  Store().StartProvideLimitOffer("pack_limit_tiny");
  EXPECT_FALSE(Item("pack_limit_tiny").IsAvailable());

  EXPECT_TRUE(Item("pack_coinelf_sale").IsAvailable());
  VIPFunctionManager::Instance().EnableFunction(VIPFunction::CoinElf);
  EXPECT_FALSE(Item("pack_coinelf_sale").IsAvailable());
}

TEST_F(StoreTest, ATokenSlotSellsItsDrawnPrizeAtTheEntrysPrice) {
  ExpectError("User doesn't have any stone");
  SceneObject& slot = *Instantiate(*StoreSystem::Setting().tokenItemGroup.tokenItems.front().itemTemplate);
  TokenItemStatus& status = Store().GetTokenItem("slot_token");
  slot.RequireComponent<BuyableTokenPlugin>().SetPrize(status.Price(), status.GetPrize());
  EXPECT_EQ(slot.RequireComponent<BuyableImplCurrency>().GetPriceText(), "<sprite=2>50");
  EXPECT_EQ(slot.RequireComponent<Buyable>().GetFormatedPrize(), "HeroMedal,");
}

TEST_F(StoreTest, LeftTimesAndPackTitlesAreLaidOutForReading) {
  EXPECT_EQ(FormatLeftTime(TimeSpan::FromHours(27)), "1d 3h");
  EXPECT_EQ(FormatLeftTime(TimeSpan::FromMinutes(2)), "2m 0s");
  EXPECT_EQ(FormatLeftTime(TimeSpan::FromSeconds(59)), "59s");
  EXPECT_EQ(UI_PurchaseConfirmBoxGiftPack::SplitTitle("限時：小袋"), "<size=70%>限時</size><br>小袋");
  EXPECT_EQ(UI_PurchaseConfirmBoxGiftPack::SplitTitle("Pouch"), "Pouch");
}

TEST_F(StoreTest, AnOffersCountdownSetsEachUnitApartAndItsTermReadsWithOrWithoutTheFirstBlank) {
  Item("pack_winter").DoConfirm();
  ASSERT_TRUE(Reaches(ViewPages::PurchaseConfirm_Gift));
  const auto countdowns = Scenes::FindComponents<LimitTimePackCountDownText>();
  const auto shown = std::ranges::find_if(countdowns, [](auto* label) { return label->text->IsVisible(); });
  ASSERT_NE(shown, countdowns.end());
  const std::string text = (*shown)->text->PlainText();
  EXPECT_TRUE(text.starts_with(" ") && text.ends_with(" left")) << text;
  EXPECT_FALSE(Strings::Contains(text, "  ")) << text;

  // The countdown label gives its time with a blank before it, the pack's own hint without one.
  for (const LanguageInfo& language : kLanguages) {
    Localization::SetLanguage(language.language);
    for (const char* time : {" 1d 3h", "1d 3h"}) {
      const std::string tip = Localization::Translate("Store/TimeLimitOfferTip", {{"time", time}});
      const size_t at = tip.find("1d");
      const bool glued = at != tip.npos && at > 0 && std::isalpha(static_cast<unsigned char>(tip[at - 1]));
      EXPECT_FALSE(glued || Strings::Contains(tip, "  ")) << language.name << ": " << tip;
    }
  }
  Localization::SetLanguage(Language::English);
}

}  // namespace
}  // namespace lf
