/*
 * Plays through the pages that hand out prizes and compares what they show with what the player
 * then holds. Chests, queued purchases, toasts, the crown and redeem offers all start from the
 * game's singletons, and most tests go on through the page GetReward to GetReward_Result before
 * they leave it. Amounts are compared with those read earlier in the same test where possible, so
 * the contents of a chest need not be known here.
 */
#include <map>
#include <set>

#include "economy/chests/ChestSetting.h"
#include "economy/chests/CrownCollectSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/prizes/PrizeManager.h"
#include "engine/app/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "progression/trophies/TrophyData.h"
#include "run/visuals/TracePlayer.h"
#include "screens/store_and_rewards/chests/UI_ChestDialog.h"
#include "screens/store_and_rewards/chests/UI_ChestList.h"
#include "screens/store_and_rewards/chests/UI_RedeemChest.h"
#include "screens/store_and_rewards/rewards/UI_GetReward_ItemList.h"
#include "support/GameTest.h"
#include "view/Overlays.h"
#include "view/ViewController.h"

namespace lf {
namespace {

class RewardPagesTest : public GameTest {
 protected:
  using enum CurrencyType;

  RewardPagesTest() { Boot(3); }

  static RewardViewManager& Rewards() { return RewardViewManager::Instance(); }
  static int Held(CurrencyType kind) { return CurrencyManager::Instance().GetCurrency(kind)->amount; }
  // Counts the elements under the list's root at this moment, so it must be read while the list
  // shows what is being tested.
  static size_t Boxes() {
    return UI_GetReward_ItemList::Get().rewardBoxRoot->GetComponentsInChildren<ViewElement>().size();
  }
  template <class T>
  static T& Screen() {
    return *ViewController::Instance().GetInjectionInstance<T>();
  }

  // The pointer stays down until the result page is reached and is let go only then. The frame
  // afterwards lets the release be handled before a test taps something else.
  void HoldUntilResult() {
    ASSERT_TRUE(Reaches("GetReward"));
    Input::PostPointerMove({0.5f, 0.6f});
    Input::PostPointerButton(true);
    ASSERT_TRUE(Reaches("GetReward_Result"));
    Input::PostPointerButton(false);
    RunFrames();
  }
  void Collect() {
    Tap("LeaveBtn");
    // Waits until the page is not even leaving any more, so that what follows does not meet it
    // half gone.
    ASSERT_TRUE(RunUntil([] { return !ViewController::Instance().IsOverPageStateLive("GetReward", true); }));
    RunFrames(2);
  }
  // The callback keeps a reference to the answers, and its owner never expires, so the vector must
  // outlive the offer. Here it lives in the test's body.
  void Offer(AdType adType, std::vector<bool>& answers) {
    Screen<UI_RedeemChest>().SetRedeem(adType, ChestSetting::Instance().GetChestSettingDetailById("Stone_M"),
                                       {Owner::Forever(), [&answers](bool taken) { answers.push_back(taken); }});
    ViewController::OverlayPageChanger().SetPage(ViewPages::RedeemChest).Show();
    ASSERT_TRUE(Reaches("RedeemChest"));
  }
};

TEST_F(RewardPagesTest, StackedChestIsPaidOnceAndDoublesOnlyAfterAFinishedAdvertisement) {
  const int coins = Held(Coin);
  const int keys = Held(ChestKey);
  ChestSystem::Instance().GetNewChestById("Stone_S");
  UI_ChestList::Refresh();
  RunSeconds(1.2f);
  Tap("Slot1/BtnChest");
  ASSERT_TRUE(Reaches("ChestOpenDialog"));
  // Invoked directly, twice and with no frame between, so the second click comes before the page
  // has had a chance to leave. Only one key price may be taken.
  const Event<>& unlock = Screen<UI_ChestDialog>().BtnUnlockWithKeyViewElement->GetComponent<Button>()->onClick;
  unlock.Invoke();
  unlock.Invoke();
  EXPECT_EQ(Held(ChestKey), keys - ChestSetting::Instance().GetChestSettingDetailById("Stone_S").OpenRequiredKey);
  // The coins are already credited here, before the prize page has been played through. With 100
  // coins before and 140 now, 40 were won: a skipped advertisement must leave 140, and a finished
  // one makes 180.
  const int won = Held(Coin) - coins;

  HoldUntilResult();
  EXPECT_TRUE(Shows(Format("x{}", won)));
  // Taken from the first result as the measure for the doubled one: 4 boxes here mean 7 there.
  const size_t boxes = Boxes();
  Tap("BtnDouble");
  TapStandIn("Skip");
  RunSeconds(0.5f);
  EXPECT_EQ(Held(Coin), coins + won);
  Tap("BtnDouble");
  TapStandIn("Finish");
  HoldUntilResult();
  EXPECT_EQ(Boxes(), 2 * boxes - 1);  // the stone is not doubled
  EXPECT_FALSE(Shows("Double it"));
  Collect();

  // The totals are read after a restart, so both the payment and the emptied slot must have been
  // saved.
  Restart();
  Boot();
  EXPECT_EQ(Held(Coin), coins + 2 * won);
  EXPECT_EQ(ChestSystem::Instance().chestSystemStatus.currentStackingChestId[0], "");
}

TEST_F(RewardPagesTest, EveryKindOfPrizeIsPresentedAndListed) {
  RewardViewManager::Prizes prizes{PrizeResult(Coin, 5), PrizeResult(TrophySetting::Instance().data.front())};
  // New, then outranked, then owned already.
  for (const PrizeType type :
       {PrizeType::DefaultStone, PrizeType::Christmas_Stone_Gold, PrizeType::Christmas_Stone_Gold}) {
    // One request may bring several results, so the final count uses the size of the list and not
    // the number of requests.
    for (const PrizeResult& prize : PrizeManager::GetNormalPrizeResult({type, {1, 1}})) prizes.push_back(prize);
  }
  const ChestResult pile = *ChestSystem::Instance().OpenChestDirectly("Moon_10", "");
  const RoutineHandle sequence = Rewards().ShowGetRewardPage(prizes, {pile});
  ASSERT_TRUE(RunUntil([] { return Shows("Lantern Stone"); }));
  EXPECT_EQ(Boxes(), 1u);

  // Taps through one prize after another until the result is live. The limit of 100 taps, about 40
  // seconds of play, keeps a stuck page from hanging the test.
  for (int taps = 0; taps < 100 && !ViewController::Instance().IsOverPageLive("GetReward_Result"); ++taps) {
    Input::PostPointerButton(true);
    Input::PostPointerButton(false);
    RunSeconds(0.4f);
  }
  EXPECT_EQ(Boxes(), prizes.size() + pile.prizes.size());
  EXPECT_FALSE(Shows("Double it"));
  Collect();
  EXPECT_TRUE(sequence.IsDone());
}

TEST_F(RewardPagesTest, SkippedPurchaseListsEverythingAndEmptiesTheQueueLast) {
  Rewards().AddQueuedPrize({PrizeResult(Coin, 5)});
  Rewards().AddQueuedChest({{"Stone_S", {PrizeResult(IAP, 77)}}});
  bool wasQueued = false;
  // The flag is read inside the callback, which is the only place to see that the queue is still
  // filled when it runs. After the page has gone, the queue must be empty.
  Rewards().ShowQueuedGetRewardPage({Owner::Forever(), [&] { wasQueued = Rewards().HasQueuedPrize(); }});
  TapText("Skip");
  ASSERT_TRUE(Reaches("GetReward_Result"));
  EXPECT_TRUE(Shows("x5") && Shows("x77"));
  Collect();
  EXPECT_TRUE(wasQueued);
  EXPECT_FALSE(Rewards().HasQueuedPrize());
  EXPECT_TRUE(ViewController::Instance().IsOverPageLive("CurrencyBar"));
  // The currency bar outlives the reward page for a while and leaves by itself.
  RunSeconds(4.f);
  EXPECT_FALSE(ViewController::Instance().IsOverPageLive("CurrencyBar"));
}

// Each toast restarts the flights; what the cut-short one had not yet sent off stays behind.
TEST_F(RewardPagesTest, AToastCutShortByTheNextHasSentOffOnlyItsFirstIcon) {
  Overlays::Leave(ViewPages::CurrencyBar);
  Settle();
  // Players of the last look may be gone by now, so these pointers are only compared and never
  // followed.
  std::set<const TracePlayer*> flying;
  std::map<std::shared_ptr<Sprite>, int> setOff;
  // Counts a flight once, in the first look that finds it, under the sprite of its icon. A flight
  // that lasts 20 frames is found 20 times but counted once, as long as there is a look in each
  // frame.
  const auto look = [&] {
    std::set<const TracePlayer*> now;
    for (const TracePlayer* trail : Scenes::FindComponents<TracePlayer>()) {
      now.insert(trail);
      if (!flying.contains(trail)) ++setOff[trail->GetComponentInChildren<Image>()->GetSprite()];
    }
    flying = std::move(now);
  };
  const Vec3 start(540.f, 960.f, 0.f);
  Rewards().ShowSimpleGetReward(PrizeResult(Coin, 58), start);
  // No frame has run since the toast, so this look finds just what was sent off at once. The next
  // toast then cuts the rest short.
  look();
  Rewards().ShowSimpleGetReward(PrizeResult(IAP, 30), start);
  for (int frame = 0; frame < 60; ++frame) {
    look();
    RunFrames();
  }
  const auto iconOf = [](CurrencyType kind) { return CurrencyManager::Instance().GetCurrency(kind)->Icon(); };
  EXPECT_EQ(setOff[iconOf(Coin)], 1);
  EXPECT_EQ(setOff[iconOf(IAP)], 10);

  const ViewController& pages = ViewController::Instance();
  // The two calls differ only in the last argument, which also counts a page that is leaving.
  // Together they pin down the moment in which the bar is on its way out but not yet gone.
  ASSERT_TRUE(RunUntil([&] { return !pages.IsOverPageLive(ViewPages::CurrencyBar); }));
  ASSERT_TRUE(pages.IsOverPageLive(ViewPages::CurrencyBar, true)) << "still leaving";
  Rewards().ShowSimpleGetReward(PrizeResult(Coin, 3), start);
  EXPECT_TRUE(RunUntil([&] { return pages.IsOverPageLive(ViewPages::CurrencyBar); }, 2.f))
      << "a toast brings back a bar that was leaving";
}

TEST_F(RewardPagesTest, CrownPaysOutOnlyWhenFull) {
  CrownCollectSystem& crown = CrownCollectSystem::Instance();
  crown.AddStar(9);
  // Nine stars pay nothing. Four more make 13, which pays, and the count then falls to 0 with no
  // surplus carried over.
  crown.GetReward();
  EXPECT_FALSE(Rewards().isGetRewardWorking);
  crown.AddStar(4);
  crown.GetReward();
  EXPECT_EQ(crown.CurrentStar, 0);
  HoldUntilResult();
  // The whole holding is taken as the prize, which fits only while the booted save starts without
  // any HeroMedal.
  EXPECT_TRUE(Shows(Format("x{}", Held(HeroMedal))));
}

TEST_F(RewardPagesTest, PreviewTellsTheOddsAndCannotBeOpened) {
  Screen<UI_ChestDialog>().SetChest("Moon_S", UI_ChestDialog::kPreview, 3);
  ViewController::OverlayPageChanger().SetPage(ViewPages::ChestOpenDialog_NoKeyBar).Show();
  ASSERT_TRUE(Reaches("ChestOpenDialog_NoKeyBar"));
  EXPECT_TRUE(Shows("Moonlit Chest x 3") && Shows("55%"));
  EXPECT_FALSE(Screen<UI_ChestDialog>().BtnUnlockWithKeyViewElement->Object().IsActive());
  PressBack();
  Settle();
  EXPECT_FALSE(Shows("Moonlit"));
}

TEST_F(RewardPagesTest, RedeemStacksTheChestOnlyWhenItIsEarned) {
  // A reference to the live slots, so each later check sees their present state without asking
  // again.
  const std::vector<std::string>& stack = ChestSystem::Instance().chestSystemStatus.currentStackingChestId;
  std::vector<bool> answers;
  Offer(AdType::Reward, answers);
  Tap("BtnRedeem");
  TapStandIn("Skip");
  Tap("Close");
  Settle();
  EXPECT_EQ(stack[0], "");

  Offer(AdType::None, answers);
  Tap("BtnRedeem");
  // Confirm and leave come in the same frame. The leave must neither take the chest back nor add a
  // second answer: two offers give exactly false, then true.
  Screen<UI_RedeemChest>().confirmBtn->onClick.Invoke();
  Screen<UI_RedeemChest>().leaveBtn->onClick.Invoke();
  EXPECT_EQ(stack, (std::vector<std::string>{"Stone_M", "", "", ""}));
  EXPECT_EQ(answers, (std::vector{false, true}));
}

}  // namespace
}  // namespace lf
