/*
 * Checks how event chapters meet the player: the order of their cards, the offer of keys when a
 * carnival asks for more than are held, and the floor that a lost tower run leaves. Tests set up
 * the ChapterManager's own entries first, then tap by object name and read the live cards.
 */
#include "economy/currency/CurrencyManager.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/events/CarnivalChapter.h"
#include "progression/events/EventChapterSystemManager.h"
#include "progression/events/Tower_EventChapter.h"
#include "screens/run_and_progress/events/UI_EventChapterCard.h"
#include "screens/run_and_progress/home/UI_ChapterScrollView.h"
#include "support/RunTest.h"
#include "view/ViewController.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

class EventCardsTest : public RunTest {
 protected:
  EventCardsTest() { Boot(13); }

  template <class T>
  static T& Entry(const std::string& id) {
    return dynamic_cast<T&>(*ChapterManager::Instance().GetEventChapter(id));
  }

  void OpenEvents() {
    Tap("NavEvents");
    ASSERT_TRUE(Reaches("Achievement"));
  }

  static Lines ShownCards() {
    const auto* view = ViewController::Instance().GetInjectionInstance<UI_ChapterScrollView>();
    Lines names;
    // Hidden cards are skipped, and the names keep the order of the children, which the first test
    // compares.
    for (const SceneObject* card : view->eventChapterScrollView->Object().Find("Content")->Children()) {
      if (card->IsActiveSelf()) names.push_back(card->name);
    }
    return names;
  }

  // Each entry is rewritten, so today's weekday has no say: 127 has its seven lowest bits set, 0
  // has none. Ids that are not listed are closed.
  static void OpenOnly(const Lines& ids) {
    for (const auto& entry : ChapterManager::Instance().GetEventChapterGroup()) {
      const bool isOpen = std::ranges::count(ids, entry->GetID()) > 0;
      dynamic_cast<ScheduledEvent&>(*entry).appearDay = EventAppearDayOfWeek(isOpen ? 127 : 0);
    }
  }
};

TEST_F(EventCardsTest, LockedEventsFollowOpenOnesAndSpentOnesComeLast) {
  OpenOnly({"EVGoldRush", "EVCarnival", "EVCrownTrial", "EVAbyss"});
  for (int play = 0; play < 2; ++play) EventChapterSystemManager::GetEventChapterProccess("EVGoldRush").AddPlayTime();
  OpenEvents();
  EXPECT_EQ(ShownCards(), (Lines{"EVCarnival", "EVCrownTrial", "EVAbyss", "EVGoldRush"}));
}

TEST_F(EventCardsTest, CarnivalWithoutKeysOffersThemAndOpensOnceTheyAreThere) {
  OpenOnly({"EVCarnival"});
  CurrencyManager& ledger = CurrencyManager::Instance();
  // One more than is held: with 4 keys the carnival asks for 5, and the single key added below is
  // just enough.
  Entry<CarnivalChapter>("EVCarnival").requireKey = ledger.GetCurrency(CurrencyType::ChestKey)->amount + 1;
  OpenEvents();
  EXPECT_TRUE(Shows("Get more keys"));
  Tap("EVCarnival/Enter");
  ASSERT_TRUE(Reaches("PurchaseChestUnlockPack"));
  ledger.AddCurrency(CurrencyType::ChestKey, 1, "Test");
  UIManager::LeaveOverlay("PurchaseChestUnlockPack");
  Settle();
  EXPECT_FALSE(Shows("Get more keys"));
}

TEST_F(EventCardsTest, FallingInATowerKeepsTheFloor) {
  ChapterManager& chapters = ChapterManager::Instance();
  // With no continue to offer, the death below is expected to end at Welcome.
  chapters.SetChapter(chapters.GetEventChapter("EVCrownTrial"))->isContinueAvailable = false;
  StartRun();
  KillHero();
  ASSERT_TRUE(Reaches("Welcome"));
  EXPECT_EQ(Entry<Tower_EventChapter>("EVCrownTrial").GetCurrentLevelIndex(), 0);
}

}  // namespace
}  // namespace lf
