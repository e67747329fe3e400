// Mail, coupons, the passes and the promotions, in the whole game.
#include <gmock/gmock.h>
#include <algorithm>

#include "economy/coupons/CouponSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/mail/MailSystem.h"
#include "economy/passes/BattlePassSystem.h"
#include "economy/passes/MonthPrizeSystem.h"
#include "economy/passes/SevenDayPrizeSystem_v2.h"
#include "economy/passes/VIPFunctionManager.h"
#include "economy/promotions/PromotePageManager.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/app/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "persistence/GameDataManager.h"
#include "persistence/PrefsProvider.h"
#include "platform/CouponDatabase.h"
#include "platform/Platform.h"
#include "platform/local/LocalNotificationScheduler.h"
#include "run/GamePlayController.h"
#include "screens/store_and_rewards/mail/MailLists.h"
#include "screens/store_and_rewards/mail/UI_NoticeBoardCard.h"
#include "services/ServiceAPI.h"
#include "support/GameTest.h"
#include "view/ViewController.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

// Boots the whole game at a fixed moment and works it as a player would, with taps on real pages.
// A claimed reward raises its own pages over everything else, so a test has to leave them before
// it goes on.
class GiftsTest : public GameTest {
 protected:
  // The member is set before the body runs because BootOnDay passes it on to Boot.
  explicit GiftsTest(int passedChapters = 3) : passedChapters(passedChapters) { BootOnDay(0); }

  // Day 0 is 4 January 2027.
  static DateTime Day(int day) { return DateTime(2027, 1, 4).AddDays(day); }
  // Moves the clock of the running game to nine in the morning of that day, without a restart.
  static void SetDay(int day) { Clock::Fix(Day(day).AddHours(9).WithKind(DateTimeKind::Utc)); }
  void BootOnDay(int day) {
    Clock::SetZone("UTC");
    // The clock is fixed before Boot, so that whatever looks at the date while starting already
    // sees the new day.
    SetDay(day);
    Boot(passedChapters);
  }
  void RestartOnDay(int day) {
    Restart();
    BootOnDay(day);
  }

  static int Held(CurrencyType kind) { return CurrencyManager::Instance().GetCurrency(kind)->amount; }
  static void Give(CurrencyType kind, int amount) { CurrencyManager::Instance().AddCurrency(kind, amount, "Test"); }
  static bool IsUp(const char* overlay) { return ViewController::Instance().IsOverPageLive(overlay, true); }

  void GoTo(const char* page) {
    ViewController::FullPageChanger().SetPage(page).Show();
    Settle();
  }

  // The press is held until the result page has come and is let go there. A failed ASSERT leaves
  // this helper but not the test that called it.
  void LeaveRewardPages() {
    ASSERT_TRUE(Reaches("GetReward"));
    Input::PostPointerMove({0.5f, 0.5f});
    Input::PostPointerButton(true);
    ASSERT_TRUE(Reaches("GetReward_Result"));
    Input::PostPointerButton(false);
    Tap("LeaveBtn");
    ASSERT_TRUE(RunUntil([] { return !IsUp("GetReward_Result"); }));
  }

  // Gives the toast's text, and lets the cool-down pass.
  std::string Redeem(const std::string& code, bool waitsAfter = true) {
    constexpr std::string_view kPrefix = "Coupon result:";
    std::string result;
    const Tracked listener;
    // The toast's text is read from the log. Listening starts before the code is sent, so that an
    // answer given at once is not missed.
    Log::Subscribe(&listener, [&](const LogLine& line) {
      if (line.text.starts_with(kPrefix)) result = line.text.substr(kPrefix.size());
    });
    CouponSystem::Instance().RedeemCoupon(code);
    EXPECT_TRUE(RunUntil([&] { return !result.empty() || IsUp("GetReward"); }, 20.f));
    // The wait above ends with a text or with the reward page. Without a text it is the reward
    // page, which has to be left before the toast is waited for.
    if (result.empty()) LeaveRewardPages();
    EXPECT_TRUE(RunUntil([&] { return !result.empty(); }));
    EXPECT_FALSE(IsUp("Loading")) << code;
    // Passing false for waitsAfter leaves the cool-down running, for a test that wants to be
    // refused by it.
    if (waitsAfter) SkipCoolDown();
    return result;
  }

  void SkipCoolDown() {
    Time::SetScale(100.f);
    EXPECT_TRUE(RunUntil([] { return !CouponSystem::Instance().IsColdDowning(); }));
    // Time runs a hundredfold while waiting and must go back to normal, or later timed steps would
    // be over too soon.
    Time::SetScale(1.f);
  }

  // The mails are JSON objects separated by commas, and main and sub are JSON arrays of the ids
  // that may be shown. All three are stored before RefreshMail reads them.
  static void ReceiveMails(const std::string& mails, const std::string& main, const std::string& sub = {}) {
    MailSystem::Save(ServiceAPI::PersistentDataPath(), R"({"mail": [)" + mails + "]}");
    GameDataManager::SetMailSystem_Available_Main(main);
    GameDataManager::SetMailSystem_Available_Sub(sub);
    MailSystem::Instance().RefreshMail();
  }

  int passedChapters;

  static std::vector<std::string> UnreadIds() {
    std::vector<std::string> ids;
    for (const Mails& mail : MailSystem::Instance().GetUnReadMail()) ids.push_back(mail.id);
    return ids;
  }
};

TEST_F(GiftsTest, MailIsVisibleWhileListedFromTheDayAfterItsDate) {
  ReceiveMails(R"({"id": "today", "avaliableDate": "01/04/2027"}, {"id": "sub"}, {"id": "unlisted"},
                  {"id": "yesterday", "avaliableDate": "01/03/2027 15:00:00"})",
               R"(["today", "yesterday"])", R"(["sub"])");
  // Dates are read month first. The letter of 4 January is still hidden on that day, while the one
  // of the 3rd at 15:00 shows although only 18 hours have passed: the calendar day counts. A
  // letter without a date shows at once, and one in neither list does not.
  EXPECT_THAT(UnreadIds(), ElementsAre("Mail_SecretCoupon", "sub", "yesterday"));
  EXPECT_THAT(MailSystem::TryGetLocalizedMailString(MailSystem::Instance().mailDatas()[0].des),
              testing::HasSubstr(">" + CouponSystem::GetSecretCoupon() + "<"));

  MailSystem::Save(ServiceAPI::PersistentDataPath(), "{ broken");
  GameDataManager::SetMailSystem_Available_Main("broken");
  MailSystem::Instance().RefreshMail();
  // The unreadable file leaves the letters read before in place, as sub shows. The unreadable main
  // list no longer names yesterday, so that one goes.
  EXPECT_THAT(UnreadIds(), ElementsAre("Mail_SecretCoupon", "sub"));
}

TEST_F(GiftsTest, MailPaysOnlyKindsThatCanBeHeldAndStaysOpened) {
  // StoneMin cannot be held, so its part of the gift is reported as an error; the 100 coins are
  // still paid, and the negative amount changes nothing.
  ExpectError("StoneMin");
  ReceiveMails(R"({"id": "gift", "prizes": {"StoneMin": 3, "Coin": 100, "IAP": -50}})", R"(["gift"])");
  MailSystem::Instance().OpenMail("gift");
  LeaveRewardPages();
  // The key mail is opened too, so that after the restart the coupon letter alone is unread.
  MailSystem::Instance().OpenMail(MailSystem::Instance().TryGetDailyChestKeyMail().value());

  RestartOnDay(0);
  // The same id arrives again after the restart and stays opened, because the opened ids are
  // saved.
  ReceiveMails(R"({"id": "gift"})", R"(["gift"])");
  EXPECT_EQ(Held(Coin), 100);
  EXPECT_EQ(Held(IAP), 0);
  EXPECT_THAT(UnreadIds(), ElementsAre("Mail_SecretCoupon"));
  MailSystem::Instance().OpenMail("Mail_SecretCoupon");
  EXPECT_FALSE(MailSystem::Instance().IsNewMail());
  RestartOnDay(1);
  EXPECT_TRUE(MailSystem::Instance().TryGetDailyChestKeyMail());
}

TEST_F(GiftsTest, KeyMailPaysEachDayOnceHoweverTheClockMoves) {
  // Tells whether a key mail was offered, and opens it if so.
  const auto claimKeys = [] {
    const std::optional<Mails> mail = MailSystem::Instance().TryGetDailyChestKeyMail();
    if (mail) MailSystem::Instance().OpenMail(*mail);
    return mail.has_value();
  };
  RestartOnDay(3);
  EXPECT_TRUE(claimKeys());
  EXPECT_FALSE(claimKeys());
  // Day 1 was never claimed, but it lies before the day last paid, so it gives nothing; neither
  // does day 3 when it comes again. Day 4 is the first later day and pays.
  for (const int day : {1, 3}) {
    RestartOnDay(day);
    EXPECT_FALSE(claimKeys()) << "day " << day;
  }
  RestartOnDay(4);
  EXPECT_TRUE(claimKeys());
  RestartOnDay(4);
  EXPECT_FALSE(claimKeys());
}

// Outside mails could once take ids that begin like the key mail's, and a save may still hold them as opened.
TEST_F(GiftsTest, AnOpenedIdThatOnlyBeginsLikeAKeyMailsHoldsNoDayBack) {
  for (const char* id : {"DailyChestKey_gift", "DailyChestKey_3000", "DailyChestKey_2099_12_31_spare"}) {
    // Written straight into the save's opened list, which the restart reads. None of the three ids
    // is the key mail's beginning followed by exactly one date: the first has a word, the second a
    // lone number and the third a date with a tail.
    PrefsProvider::SetString("__entity.MailSystem.__single.openedMail", Format("__ls.{}", id));
    RestartOnDay(1);
    EXPECT_TRUE(MailSystem::Instance().TryGetDailyChestKeyMail()) << id;
  }
}

TEST_F(GiftsTest, CrystalMailTradesAllCrystalsForCoins) {
  EXPECT_FALSE(MailSystem::Instance().TryGetConvertCrystalMail());
  Give(CrystalBlue, 3);
  Give(CrystalRed, 2);
  // ConvertAllCrystal works out the worth and leaves the crystals where they are, or there would
  // be no mail to tap below.
  const int worth = CurrencyManager::ConvertAllCrystal();
  GoTo("Mail");
  TapText("Coins for your crystals");
  Tap("BtnMessage");
  EXPECT_GT(worth, 0);
  EXPECT_EQ(Held(Coin), worth);
  EXPECT_EQ(Held(CrystalBlue) + Held(CrystalRed), 0);
  EXPECT_FALSE(Shows("Coins for your crystals"));
}

// Its card is made when the mailbox opens, and a letter taken meanwhile can bring more crystals: the card then says,
// and its tap pays, what all that its tap takes is worth.
TEST_F(GiftsTest, CrystalMailPaysForTheCrystalsThatItsTapTakes) {
  Give(CrystalGreen, 3);
  ReceiveMails(
      R"({"id": "purple", "title": {"en": "Purple crystals"}, "btnText": {"en": "Take"}, "prizes": {"CrystalPurple": 100}})",
      R"(["purple"])");
  // The other mails out of the way, the letter's card is in sight.
  MailSystem::Instance().OpenMail("Mail_SecretCoupon");
  MailSystem::Instance().OpenMail(MailSystem::Instance().TryGetDailyChestKeyMail().value());
  LeaveRewardPages();
  // The worth of the three green crystals alone, which the card shows when the mailbox opens.
  const int greenWorth = CurrencyManager::ConvertAllCrystal();
  GoTo("Mail");
  EXPECT_TRUE(Shows(Format("x{}", greenWorth)));
  TapText("Purple crystals");
  TapText("Take");
  LeaveRewardPages();
  ASSERT_EQ(Held(CrystalPurple), 100);
  const int worth = CurrencyManager::ConvertAllCrystal();
  const int coins = Held(Coin);
  EXPECT_GT(worth, greenWorth);
  // The mailbox was not opened anew, so the card that was already there must have changed its
  // figure.
  EXPECT_TRUE(Shows(Format("x{}", worth)));
  EXPECT_FALSE(Shows(Format("x{}", greenWorth)));

  TapText("Coins for your crystals");
  Tap("BtnMessage");
  EXPECT_EQ(Held(Coin), coins + worth);
  EXPECT_EQ(Held(CrystalGreen) + Held(CrystalPurple), 0);
}

// Opened, a key mail dated years ahead would hold back the daily one until that day.
TEST_F(GiftsTest, OutsideMailCannotTakeTheIdOfOneOfTheGamesOwn) {
  // Without a crystal there would be no crystal mail whose id could be read.
  Give(CrystalRed, 1);
  const std::string keyMail = MailSystem::Instance().TryGetDailyChestKeyMail().value().id;
  const std::string crystalMail = MailSystem::Instance().TryGetConvertCrystalMail().value().id;
  const std::string ahead = "DailyChestKey_2099_12_31";
  ReceiveMails(Format(R"({{"id": "{}", "prizes": {{"Coin": 1}}}}, {{"id": "{}"}}, {{"id": "{}"}}, {{"id": "gift"}})",
                      ahead, keyMail, crystalMail),
               Format(R"(["{}", "{}", "{}", "gift"])", ahead, keyMail, crystalMail));
  // Three of the four outside letters carry an id of the game's own kind and are dropped, the
  // future key mail with a log line; gift alone gets through.
  EXPECT_THAT(UnreadIds(), ElementsAre("Mail_SecretCoupon", "gift"));
  EXPECT_TRUE(WasLogged(Format(R"("{}" is the id of one of the game's own mails)", ahead)));

  for (const Mails& mail : MailSystem::Instance().GetUnReadMail()) MailSystem::Instance().OpenMail(mail);
  // Opening the refused id directly must not mark it as opened either, which would block the key
  // mail checked next.
  MailSystem::Instance().OpenMail(ahead);
  EXPECT_TRUE(MailSystem::Instance().TryGetDailyChestKeyMail());
}

TEST_F(GiftsTest, AMailOpenedAgainPaysNothingMoreButEachCrystalMailPays) {
  const auto isMailEvent = [](const std::string& line) { return line.starts_with("engineAnalytics: Mail "); };
  ReceiveMails(R"({"id": "gift", "prizes": {"Coin": 100}})", R"(["gift"])");
  // A copy taken while the letter is unread, behind the coupon letter at index 0. It stands for a
  // page that still holds the letter after it was claimed.
  const Mails gift = MailSystem::Instance().GetUnReadMail().at(1);
  const int coins = Held(Coin);
  // Empties the collected analytics, so that the counts below begin here.
  TakeAnalytics();
  MailSystem::Instance().OpenMail(gift);
  LeaveRewardPages();
  MailSystem::Instance().OpenMail(gift);
  MailSystem::Instance().OpenMail("gift");
  RunFrames(2);
  EXPECT_FALSE(IsUp("GetReward"));
  EXPECT_EQ(Held(Coin), coins + 100);
  EXPECT_EQ(std::ranges::count_if(TakeAnalytics(), isMailEvent), 1);

  int worth = 0;
  for (int round = 0; round < 2; ++round) {
    Give(CrystalBlue, 3);
    const Mails crystals = MailSystem::Instance().TryGetConvertCrystalMail().value();
    worth += CurrencyManager::ConvertAllCrystal();
    // Two ways to open the same letter, one after the other, may pay and report once. The next
    // round's crystals make a new claim under the same id, so two rounds give two payments and two
    // events.
    crystals.OnClickMessageButton();
    MailSystem::Instance().OpenMail(crystals);
    LeaveRewardPages();
  }
  EXPECT_EQ(Held(Coin), coins + 100 + worth);
  EXPECT_EQ(std::ranges::count_if(TakeAnalytics(), isMailEvent), 2);

  RestartOnDay(0);
  const std::string opened = PrefsProvider::GetString("__entity.MailSystem.__single.openedMail", "");
  // The saved list has a prefix up to the first dot, then ids parted by semicolons. The crystal
  // mail was opened twice but is kept once, so the list does not grow with each trade.
  const std::vector<std::string> ids = Strings::Split(opened.substr(opened.find('.') + 1), ';');
  EXPECT_EQ(std::ranges::count(ids, "gift"), 1) << opened;
  EXPECT_EQ(std::ranges::count(ids, "ConvertCrystalMail"), 1) << opened;
}

TEST_F(GiftsTest, LongMailTextsAreCutToWhatTheirPlacesHold) {
  const std::string huge(200'000, 'T');
  ReceiveMails(
      Format(R"({{"id": "long", "title": {{"en": "{0}"}}, "des": {{"en": "{0}"}}, "btnText": {{"en": "{0}"}},
                          "prizes": {{"Coin": 7}}}},
                         {{"id": "tagged", "title": {{"en": "{1}"}}}})",
             huge, "<color=#f00><b>Red</b></color> <size=150%>letter</size> with a title too long to show whole"),
      R"(["long", "tagged"])");
  // Titles hold 40 characters, the letter's text 300 and its button 24, with an ellipsis added
  // after a cut. Tags do not count: the second title reads as exactly 40 characters up to the word
  // show.
  GoTo("Mail");
  const std::string title = std::string(40, 'T') + "…";
  EXPECT_FALSE(Shows(std::string(41, 'T')));
  // Only what the player reads counts, and a tag is never cut through.
  EXPECT_TRUE(Shows("Red letter with a title too long to show…"));
  TapText(title);
  RunFrames(2);
  // The text appears after the card was opened by the tap on its title. Looking for 301 letters as
  // well proves that the cut falls at 300, since the shorter run would also be found in an uncut
  // text.
  EXPECT_TRUE(Shows(std::string(300, 'T') + "…"));
  EXPECT_FALSE(Shows(std::string(301, 'T')));
  EXPECT_TRUE(Shows(std::string(24, 'T') + "…"));
}

// Tags and lines in a letter are a server's to write. One that would make the card larger than the screen, or move its
// text away, is left out; a card, open, is shorter than the list, and the letter can be taken as any other.
TEST_F(GiftsTest, AnOutsideLettersTagsAndLinesCannotPushItsButtonOutOfReach) {
  // The doubled backslash keeps the escape for the JSON parser, so the letter holds 280 real line
  // breaks.
  const std::string emptyLines = Strings::Replace(std::string(280, 'n'), "n", "\\n");
  ReceiveMails(R"({"id": "tags", "prizes": {"Coin": 7}, "title": {"en": "<size=10000>Far"},
                   "btnText": {"en": "<size=10000>Take<pos=-9000>"},
                   "des": {"en": "<size=5000%>away<voffset=9000> and <mspace=900>up<nobr> high"}},
                  {"id": "lines", "prizes": {"Coin": 5}, "title": {"en": "Long<br><br><br><br><br><br>one"},
                   "btnText": {"en": "Take<br><br><br><br><br><br>it"},
                   "des": {"en": "<size=200%>)" +
                   emptyLines + R"(end"}},
                  {"id": "words", "prizes": {"Coin": 3}, "title": {"en": "Wordy<size=200%> and a title that fills its place"},
                   "btnText": {"en": "<size=200%>Claim these coins right now"},
                   "des": {"en": "<size=200%>)" +
                   Strings::Replace(std::string(13, 'n'), "n", "Words upon words, line after line\\n") + R"(last"}})",
               R"(["tags", "lines", "words"])");
  GoTo("Mail");
  // Each case gives the title as the player reads it, a piece of the open letter's text, and the
  // coins it pays. The six line breaks in the second title have become six spaces.
  for (const auto& [title, shown, coins] :
       {std::tuple("Far", "away and up high", 7), std::tuple("Long      one", "end", 5),
        std::tuple("Wordy and a title that fills its place", "Words upon", 3)}) {
    TapText(title);
    RunFrames(2);
    ASSERT_TRUE(Shows(shown)) << title;
    // Its texts shrink to stay in their places, rather than run over the prizes or out of the button. Only the blank
    // under a last line may stick out below.
    for (UI_NoticeBoardCard* card : Scenes::FindComponents<UI_NoticeBoardCard>()) {
      if (!card->Object().IsActive()) continue;
      for (Text* text : card->Object().GetComponentsInChildren<Text>()) {
        if (!text->Object().IsActive()) continue;
        // The blank under a last line is taken as a quarter of the font size.
        const float blank = 0.25f * text->FontSize();
        EXPECT_LE(text->Bounds().size.y, text->GetRect().LocalRect().size.y + blank) << title << " " << text->GetText();
      }
    }
    ScrollView* list = nullptr;
    for (UI_NoticeBoardCard* card : Scenes::FindComponents<UI_NoticeBoardCard>()) {
      ScrollView* holder = card->Object().GetComponentInParent<ScrollView>();
      // A card that stands outside a scroll view, or is inactive, has no place in the list to
      // compare with.
      if (!holder || !card->Object().IsActive()) continue;
      list = holder;
      EXPECT_LT(card->GetRect().WorldBounds().size.y, list->Viewport().WorldBounds().size.y) << title;
    }
    // The letter lies just above the last card, so its buttons show at the end of the list.
    ASSERT_TRUE(list);
    list->SetVerticalPosition(0.f);
    RunFrames(2);
    // Read again for each letter, because the earlier ones have already paid.
    const int held = Held(Coin);
    Tap("BtnMessage");
    LeaveRewardPages();
    EXPECT_EQ(Held(Coin), held + coins) << title;
  }
}

// A card pads its prize row to five boxes, opens and closes on a tap, and its text follows a frame later. Claimed, it
// goes at once and is listed under the opened mail; the rating card stays until a mail of its id is opened.
TEST_F(GiftsTest, MailCardsOpenOnATapAndGoToTheOpenedTabOnceClaimed) {
  ReceiveMails(R"({"id": "two", "title": {"en": "Two"}, "des": {"en": "Two gifts"}, "shareText": {"en": "Look"},
                   "btnText": {"en": "Take"}, "prizes": {"Coin": 1, "IAP": 2}},
                  {"id": "six", "title": {"en": "Six"}, "prizes": {"Coin": 1, "IAP": 1, "StarDust": 1, "ChestKey": 1,
                                                                   "CrystalBlue": 1, "CrystalGreen": 1}},
                  {"id": "none", "title": {"en": "None"}, "des": {"en": "Nothing inside"}})",
               R"(["two", "six", "none"])");
  GoTo("Mail");
  // Finds the card by its visible title with the tags taken off, and throws when there is none, so
  // a missing card ends the test with its name.
  const auto card = [](const std::string& title) -> UI_NoticeBoardCard& {
    for (UI_NoticeBoardCard* card : Scenes::FindComponents<UI_NoticeBoardCard>()) {
      const Text& shown = *card->Object().Find("Head/Title")->GetComponent<Text>();
      if (shown.IsVisible() && shown.PlainText() == title) return *card;
    }
    Throw("No card {}", title);
  };
  const auto boxes = [](UI_NoticeBoardCard& card) {
    const SceneObject& row = *card.Object().Find("Prizes");
    // A hidden row counts as no boxes, even if it has children that are active themselves.
    return row.IsActive() ? static_cast<int>(std::ranges::count_if(row.Children(), &SceneObject::IsActive)) : 0;
  };
  ScrollView& list = *card("Two").Object().GetComponentInParent<ScrollView>();
  // Two prizes are padded with empty boxes to five. Six prizes, checked further down, get six
  // boxes and are not cut.
  EXPECT_EQ(boxes(card("Two")), 5);
  EXPECT_FALSE(Shows("Two gifts"));

  card("Two").TextExpandSwitch(true);
  // The card has been told to open, but its text waits for the next frame; code that reads the
  // text right after the switch would find it missing.
  EXPECT_FALSE(Shows("Two gifts"));
  RunFrames(1);
  EXPECT_TRUE(Shows("Two gifts"));
  EXPECT_TRUE(Shows("Take"));
  EXPECT_TRUE(Shows("Share"));
  TapText("Two");
  EXPECT_FALSE(Shows("Two gifts"));
  EXPECT_FALSE(Shows("Share"));

  Tap("TabOpened");
  EXPECT_TRUE(Shows("Nothing read yet"));
  Tap("TabUnread");
  TapText("Two");
  Tap("BtnMessage");
  // The card is gone before the reward pages are left, so a second tap cannot reach it.
  EXPECT_FALSE(Shows("Two gifts"));
  LeaveRewardPages();
  Tap("TabOpened");
  EXPECT_TRUE(Shows("Two"));
  EXPECT_FALSE(Shows("Nothing read yet"));
  Tap("TabUnread");

  // A mail without prizes or a share text shows only its button.
  list.SetVerticalPosition(0.f);
  RunFrames(2);
  EXPECT_EQ(boxes(card("Six")), 6);
  EXPECT_EQ(boxes(card("None")), 0);
  card("None").TextExpandSwitch(true);
  RunFrames(2);
  EXPECT_TRUE(Shows("Nothing inside"));
  EXPECT_FALSE(Shows("Share"));
  card("None").TextExpandSwitch(false);
  TapText("Enjoying the dive?");
  list.SetVerticalPosition(0.f);
  RunFrames(2);
  Tap("BtnMessage");
  // Tapping the rating card's button and going back does not open a mail of its id, so the card is
  // still there.
  PressBack();
  EXPECT_TRUE(Shows("Enjoying the dive?"));

  const UI_NoticeBoardCard& any = card("Six");
  EXPECT_EQ(any.TruncString(std::string(20, 'a')), std::string(20, 'a'));
  // Twenty characters fit as they are. The twenty-first brings the cut, and the tip follows the
  // first twenty.
  EXPECT_EQ(any.TruncString(std::string(21, 'a')),
            std::string(20, 'a') + Localization::Translate("Mail/ExpandTextTip"));
}

TEST_F(GiftsTest, NoticeBoardTakesAClaimedCardAway) {
  // The received letter bears the id of the game's own coupon letter, and its title is the one
  // shown, though it is given in French alone.
  ReceiveMails(R"({"id": "Mail_SecretCoupon", "title": {"fr": "Salut"}})", "");
  // A bare board built for this test, with its own object as the content that the cards go into.
  const SceneObject* board = &Spawn(R"({"rect": "stretch", "Canvas": {}, "ViewElement": {}, "VerticalLayout": {},
    "UI_NoticeBoard": {"viewElementMailCard": "@mail/card", "scrollViewContent": "."}})");
  board->GetComponent<UI_NoticeBoard>()->RefreshView();
  RunFrames(2);
  ASSERT_TRUE(Shows("Salut"));
  board->GetComponentInChildren<UI_NoticeBoardCard>()->MessageBtnClick();
  RunFrames(2);
  EXPECT_FALSE(Shows("Salut"));
  EXPECT_TRUE(UnreadIds().empty());
}

TEST_F(GiftsTest, CouponFailuresAreToldApartAndPayNothing) {
  // ABCDEF is a good record that the near misses below must not reach. The first amount of TOOMANY
  // is beyond what a double can hold, and the date of BROKEN is no date.
  Files::WriteAtomic(StandIn::FilePath("coupons.json"), R"({
    "ABCDEF": {"dueDate": "01/01/2100", "prize": {"IAP": 1}}, "BROKEN": {"dueDate": "soon"},
    "STARTS": {"avaliableDate": "01/04/2027", "dueDate": "01/01/2100"}, "EXPIRED": {"dueDate": "01/04/2027"},
    "TOOMANY": {"dueDate": "01/01/2100", "prize": {"IAP": 1e400}},
    "GLOW;MOTH": {"dueDate": "01/01/2100", "prize": {"IAP": 100}}})");
  // A built-in code comes from the settings, which a data folder's file can change, and is granted before any record.
  Settings::Override("coupons.builtIn", Format(R"("{},GLOW;MOTH")", Settings::GetString("coupons.builtIn")));
  // The reference number tells the causes apart: 7 for a code of the wrong form, 2 for one not
  // found, 11 for a record that cannot be read and 8 for a date outside its span. On 4 January
  // both STARTS and EXPIRED bear that day's date and fail, so a coupon starts the day after its
  // first date and is over on its due date.
  for (const auto& [code, number] : {std::pair{"ABCDE", 7},
                                     {"TOOMANY", 11},
                                     {"ABCDEf", 7},
                                     // Small letters of any script fail the form; capitals pass it, to be looked for.
                                     {"ÉCOLEé", 7},
                                     {"ПРИВЕТы", 7},
                                     {"ÉCOLE7", 2},
                                     {"ABCDEF/", 2},
                                     {"./ABCDEF", 2},
                                     // The used codes' list could not hold it, so it would pay at every start.
                                     {"GLOW;MOTH", 2},
                                     {"BROKEN", 11},
                                     {"STARTS", 8},
                                     {"EXPIRED", 8}}) {
    EXPECT_THAT(Redeem(code), testing::EndsWith(Format("Ref. {}", number))) << code;
  }
  // Deep in plain sight, or behind a line comment that ends where the parser ends it and nowhere else.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // The log keeps growing, so the refusals are compared before and after each try.
  const auto refusals = [&] {
    return std::ranges::count_if(log, [](const LogLine& line) {
      return Strings::Contains(line.text, "Cannot read coupons.json: it is nested more than 32 levels deep");
    });
  };
  // Asks the database itself, past the checks of CouponSystem: the file has an entry for this
  // code, but the answer comes back without a record.
  const auto served = Platform::Get<CouponDatabase>().Find("GLOW;MOTH");
  ASSERT_TRUE(RunUntil([&] { return served->outcome.has_value(); }));
  EXPECT_FALSE(served->record);
  // The length 3 is needed because a plain C string would end at the zero byte. All three openings
  // must lead to the same refusal, whether the brackets stand open or behind a comment mark.
  for (const std::string& hiding : {std::string(), std::string("//\r"), std::string("//\0", 3)}) {
    const auto refusedBefore = refusals();
    Files::WriteAtomic(StandIn::FilePath("coupons.json"), R"({"DEEPER": {"prize": )" + hiding + deep + "\n}}");
    EXPECT_THAT(Redeem("DEEPER"), testing::EndsWith("Ref. 1"));
    EXPECT_EQ(refusals(), refusedBefore + 1);
  }
  Settings::Override("standIns.coupons.fail", "true");
  // No cool-down is waited for here, so the next try is refused for coming too soon, with 4,
  // before the failing service matters.
  EXPECT_THAT(Redeem("ABCDEF", false), testing::EndsWith("Ref. 1"));
  EXPECT_THAT(Redeem("ABCDEF"), testing::EndsWith("Ref. 4"));
  // The answer is put off longer than the coupon system waits, yet within the 20 that Redeem
  // allows, so its toast is still caught.
  Settings::Override("standIns.coupons", R"({"fail": false, "delay": 12})");
  EXPECT_THAT(Redeem("ABCDEF"), testing::StartsWith("No answer"));
  Settings::Override("device.networkReachable", "false");
  EXPECT_EQ(Redeem(CouponSystem::GetSecretCoupon()), Localization::Translate("Coupon/NetworkError"));
  EXPECT_EQ(Held(IAP), 0);
}

TEST_F(GiftsTest, CouponPaysOnceEvenAcrossARestart) {
  Files::WriteAtomic(StandIn::FilePath("coupons.json"),
                     R"({"NOTHING": {"dueDate": "01/05/2027", "prize": {"Bogus": 1}}})");
  const std::string code = CouponSystem::GetSecretCoupon();
  EXPECT_EQ(Redeem(code), "Coupon redeemed!");
  // Its one prize is of an unknown kind, so the code counts as redeemed but adds nothing; the 150
  // below come from the secret code alone. Its due date is tomorrow, which is still in time.
  EXPECT_EQ(Redeem("NOTHING"), "Coupon redeemed!");
  // The restart proves that the used code is remembered in the save and not just in memory.
  RestartOnDay(0);
  EXPECT_THAT(Redeem(code), testing::HasSubstr("already"));
  EXPECT_EQ(Held(IAP), 150);
}

TEST_F(GiftsTest, PassStepsPayOnceAndTheSeasonEndsAfterItsLastDay) {
  const auto take = [](int step, bool isExtra) {
    return BattlePassSystem::Instance().GetStatusByIndex(step, isExtra)->GetReward({});
  };
  // It is nine in the morning of day 0, so the time left ends late on 2 February, which is day 29.
  EXPECT_EQ(BattlePassSystem::Instance().GetLeftTime(), "29d 14h");
  Give(StoreToken, 250);
  // 250 tokens are enough for step 2 but not for step 3. The extra row stays shut until the
  // special pass is enabled.
  EXPECT_TRUE(take(2, false));
  EXPECT_FALSE(take(3, false));
  EXPECT_FALSE(take(1, true));
  VIPFunctionManager::Instance().EnableFunction(VIPFunction::BattlePass);
  EXPECT_TRUE(take(1, true));

  RestartOnDay(30);
  EXPECT_FALSE(take(2, false));
  EXPECT_EQ(Held(StarDust), 20);
  // On day 30 no time is left, but the season's state still stands, and step 2 stays paid. Day 31
  // begins the next one, without tokens or pass.
  EXPECT_TRUE(BattlePassSystem::Instance().specialPass);
  EXPECT_EQ(BattlePassSystem::Instance().GetLeftTime(), "");

  RestartOnDay(31);
  EXPECT_EQ(Held(StoreToken), 0);
  EXPECT_FALSE(BattlePassSystem::Instance().specialPass);
  RestartOnDay(31);
  Give(StoreToken, 200);
  // The second start on day 31 must keep the new season, in which step 2 can be earned again.
  EXPECT_TRUE(take(2, false));
}

TEST_F(GiftsTest, OneClaimCatchesUpMissedDaysAndAClockSetBackGivesNothing) {
  SevenDayPrizeSystem_v2& calendar = SevenDayPrizeSystem_v2::Instance();
  calendar.StartNewCycle(Day(0));
  const auto& reminders = dynamic_cast<LocalNotificationScheduler&>(Platform::Get<NotificationScheduler>()).Pending();
  // Day 6 is the seventh and last day of the cycle begun on day 0; the reminder is due at eight
  // that evening.
  EXPECT_EQ(reminders.at(SevenDayPrizeSystem_v2::kReminderId).deliveryTime, Day(6).AddHours(20));

  EXPECT_EQ(calendar.GetPrize(Day(0)).prizes.size(), 1u);
  const auto claimed = calendar.GetPrize(Day(3));
  // The claim on day 3 makes up for days 1 and 2: two prizes and one chest are three days' worth.
  EXPECT_EQ(claimed.prizes.size(), 2u);
  EXPECT_EQ(claimed.chests.size(), 1u);
  EXPECT_FALSE(calendar.ShouldGetPrize(Day(3)));
  // The last claim was on day 3, 7 January, and the clock now says day 1, 5 January. This is
  // logged as an error and gives no prize.
  ExpectError("2027/1/7 > 2027/1/5");
  EXPECT_FALSE(calendar.ShouldGetPrize(Day(1)));

  calendar.StartRoutine(calendar.CheckShowDialog(Day(6)));
  // Looking at the dialog on the last day takes the reminder away, since there is nothing left to
  // remind of.
  EXPECT_FALSE(reminders.contains(SevenDayPrizeSystem_v2::kReminderId));
}

// The player may open the dialog from its button before the welcome sequence comes to it.
TEST_F(GiftsTest, TheDailyPromotionWaitsForADialogThatThePlayerOpened) {
  ASSERT_TRUE(SevenDayPrizeSystem_v2::Instance().ShouldGetPrize(Clock::Today()));
  UIManager::Instance().OnDailyRewardButtonEvent();
  ASSERT_TRUE(Reaches(ViewPages::DailyRewardDialog));
  // Started while the dialog is already up, the sequence has to wait for it.
  const RoutineHandle promotion = PromotePageManager::Instance().ShowPromote({PromoteItem::SevenDayPrize}, true, 0.f);
  RunSeconds(1.f);
  EXPECT_FALSE(promotion.IsDone());
  PressBack();
  // Once the player's dialog is closed, the sequence ends without raising the same dialog a second
  // time.
  EXPECT_TRUE(RunUntil([&] { return promotion.IsDone() && !IsUp(ViewPages::DailyRewardDialog); }));
}

TEST_F(GiftsTest, MonthlyPassPaysOnceADayForTwentyNineDays) {
  VIPFunctionManager::Instance().EnableFunction(VIPFunction::MonthyPrize);
  GoTo("Mail");
  const RoutineHandle promotion = PromotePageManager::Instance().ShowPromote({PromoteItem::MonthyPrize}, true, 0.6f);
  Tap("BtnClaim");
  EXPECT_TRUE(Shows("Day 1/30"));
  LeaveRewardPages();
  EXPECT_TRUE(RunUntil([&] { return promotion.IsDone(); }));
  // A second claim on the same day adds nothing, so the gems stay at 100.
  MonthPrizeSystem::Instance().GetPrize();
  EXPECT_EQ(Held(IAP), 100);

  RestartOnDay(28);
  EXPECT_TRUE(MonthPrizeSystem::Instance().CheckPrize());
  // The day of purchase counts as 1, so day 28 is the 29th and still pays. A day later the
  // function is off, and the running game notices without a restart.
  EXPECT_EQ(MonthPrizeSystem::Instance().GetDayCount(), 29);
  SetDay(29);
  EXPECT_FALSE(VIPFunctionManager::Instance().IsFunctionEnable(VIPFunction::MonthyPrize));
}

class PromotionsTest : public GiftsTest {
 protected:
  explicit PromotionsTest(int passedChapters = 3) : GiftsTest(passedChapters) {
    PrefsProvider::SetInt("Key_StoreHint", 1);
  }

  void ComeHome() {
    // Another page comes first so that home is entered anew, which is what starts the promotions.
    GoTo("Mail");
    GoTo("Welcome");
  }
  static bool IsOver() { return !PromotePageManager::Instance().IsPromoting(); }

  // Comes home and goes through what home raises: takes the gifts and declines the rest. Gives the store items that it
  // offered, and whether the gifts came before the first of them.
  std::vector<std::string> OffersOnReturn(bool* areGiftsFirst = nullptr) {
    constexpr std::string_view kOffer = "Start to promote ";
    // Marks where the log stands, so that offers of earlier returns are not counted again.
    const size_t seen = log.size();
    const auto offers = [&] {
      std::vector<std::string> ids;
      for (size_t line = seen; line < log.size(); ++line) {
        if (log[line].text.starts_with(kOffer)) ids.push_back(log[line].text.substr(kOffer.size()));
      }
      return ids;
    };
    bool hadGifts = false;
    raised.clear();
    notedOffers = 0;
    if (areGiftsFirst) *areGiftsFirst = false;
    ComeHome();
    // The condition does the player's part itself: each time it is asked, it answers whatever
    // dialog stands there, until the sequence has ended. Each tap waits for the views to be still,
    // since a dialog in motion may not take it.
    EXPECT_TRUE(RunUntil(
        [&] {
          if (IsUp("DailyRewardDialog") && ViewController::Instance().IsStill()) {
            // The gifts came first if no offer has been logged by the time their dialog is up.
            if (areGiftsFirst) *areGiftsFirst = offers().empty();
            Note(offers(), "gifts");
            hadGifts = true;
            Tap("BtnClaim");
            LeaveRewardPages();
          }
          if (IsUp("MessageBox") && ViewController::Instance().IsStill()) {
            TapText(Localization::Translate("CloudSaveHint_Later"));
          }
          if (IsUp("RedeemChest") && ViewController::Instance().IsStill()) {
            Note(offers(), "chest");
            Tap("Close");
          }
          for (const char* dialog : {"PurchaseConfirm_Gift", "Purchase_CoinElf_Sale", "CollectorDialog"}) {
            if (IsUp(dialog) && ViewController::Instance().IsStill()) PressBack();
          }
          return IsOver();
        },
        60.f));
    if (areGiftsFirst && !hadGifts) *areGiftsFirst = false;
    // Picks up the offers that came after the last dialog noted.
    Note(offers(), "");
    return offers();
  }

  // The store items offered since the last note, then that dialog.
  void Note(const std::vector<std::string>& offers, const std::string& dialog) {
    // Adds just the offers not noted yet: with one noted and two in the list, the second is
    // appended. This keeps dialogs and offers in the order they came.
    raised.insert(raised.end(), offers.begin() + static_cast<std::ptrdiff_t>(notedOffers), offers.end());
    notedOffers = offers.size();
    if (!dialog.empty()) raised.push_back(dialog);
  }

  // What the latest return raised, in order: "gifts", "chest" and the store items.
  std::vector<std::string> raised;
  size_t notedOffers = 0;
};

TEST_F(PromotionsTest, RunThatCrossesMidnightKeepsItsCoins) {
  Settings::Override("home.promotions", "true");
  GamePlayController::Instance().totalCoinInGameplay = 77.f;
  // The date changes under the running game, with the coins of the run still waiting to be paid
  // in.
  SetDay(1);
  ComeHome();
  RunSeconds(2.f);
  EXPECT_EQ(Held(Coin), 77);
  // The coins are paid and a message box comes up in place of the new day's gifts.
  EXPECT_TRUE(IsUp("MessageBox"));
  EXPECT_FALSE(IsUp("DailyRewardDialog"));
}

// The day's list comes round one offer a return, after the daily gifts; and only once the tutorial's guardian fell.
TEST_F(PromotionsTest, AReturnHomeRaisesOneOfferAtMostAfterTheGifts) {
  ExpectError("Start to promote");
  Settings::Override("home.promotions", "true");
  GameDataManager::SetBuyablePromote(R"(["pack_limit_tiny", "pack_coinelf_sale", "pack_limittest_00"])");
  bool areGiftsFirst = false;
  EXPECT_THAT(OffersOnReturn(&areGiftsFirst), ElementsAre("pack_limit_tiny"));
  EXPECT_TRUE(areGiftsFirst);
  EXPECT_THAT(OffersOnReturn(), ElementsAre("pack_coinelf_sale"));
  EXPECT_THAT(OffersOnReturn(), ElementsAre("pack_limittest_00"));
  // The three items have each had their return, so a fourth on the same day brings nothing.
  EXPECT_THAT(OffersOnReturn(), ElementsAre());

  RestartOnDay(1);
  Settings::Override("home.promotions", "true");
  // The new day starts the list from its first item again. The setting is overridden anew after
  // the restart, while the list itself is not given again.
  EXPECT_THAT(OffersOnReturn(&areGiftsFirst), ElementsAre("pack_limit_tiny"));
  EXPECT_TRUE(areGiftsFirst);
}

TEST_F(PromotionsTest, ClockSetBackOffersNothingUntilThatDayComesAgain) {
  ExpectError("Start to promote");
  ExpectError("比上次領獎日期還要早");  // the daily gifts also see the clock go back
  const auto restartOnDay = [this](int day) {
    RestartOnDay(day);
    Settings::Override("home.promotions", "true");
    GameDataManager::SetBuyablePromote(R"(["pack_limit_tiny", "pack_coinelf_sale"])");
  };
  restartOnDay(1);
  EXPECT_THAT(OffersOnReturn(), ElementsAre("pack_limit_tiny"));
  restartOnDay(0);
  // Day 0 lies before the day last offered on, so nothing comes. Back on day 1 the list goes on
  // with its second item, not from the start.
  EXPECT_THAT(OffersOnReturn(), ElementsAre());
  restartOnDay(1);
  EXPECT_THAT(OffersOnReturn(), ElementsAre("pack_coinelf_sale"));
}

class PromotionsAfterTheFirstChapterTest : public PromotionsTest {
 protected:
  PromotionsAfterTheFirstChapterTest() : PromotionsTest(4) {}
};

// The run's chest is an offer too: it waits for the gifts, and that return brings no store item.
TEST_F(PromotionsAfterTheFirstChapterTest, TheRunsChestOfferComesAfterTheGiftsInTheStoreItemsPlace) {
  ExpectError("Start to promote");
  Settings::Override("home.promotions", "true");
  GameDataManager::SetBuyablePromote(R"(["pack_limit_tiny", "pack_coinelf_sale"])");
  GamePlayController& run = GamePlayController::Instance();
  const auto returnWithChest = [&] {
    // Both flags are set for each return, as if a run had just earned a chest that was not offered
    // yet.
    run.redeemeChestDialogShowed = false;
    run.SetRedeemeChestEnable(true);
    OffersOnReturn();
    return raised;
  };
  EXPECT_THAT(returnWithChest(), ElementsAre("gifts", "chest"));
  EXPECT_THAT(returnWithChest(), ElementsAre("chest"));
  OffersOnReturn();
  // The two returns with a chest used up no store item, so the list still begins with its first.
  EXPECT_THAT(raised, ElementsAre("pack_limit_tiny"));
}

class PromotionsBeforeTheGuardianTest : public PromotionsTest {
 protected:
  PromotionsBeforeTheGuardianTest() : PromotionsTest(2) {}
};

TEST_F(PromotionsBeforeTheGuardianTest, NoOfferComesBeforeTheTutorialsGuardianFalls) {
  Settings::Override("home.promotions", "true");
  GameDataManager::SetBuyablePromote(R"(["pack_limit_tiny", "pack_coinelf_sale", "pack_limittest_00"])");
  // Three arrivals, one for each listed item, so that an offer merely held back by a return would
  // show.
  for (int arrival = 0; arrival < 3; ++arrival) EXPECT_THAT(OffersOnReturn(), ElementsAre());
}

TEST_F(PromotionsTest, BackdropGoesWhenNothingCanBePromoted) {
  ExpectError("buyable instance not found");
  ExpectError("no_such_item");
  GameDataManager::SetBuyablePromote(R"(["no_such_item"])");
  // The promotion is forced although its one item does not exist; the sequence must still end and
  // take its dark backdrop along.
  PromotePageManager::Instance().AddForcePromote(PromoteItem::Buyable);
  ComeHome();
  ASSERT_TRUE(RunUntil(IsOver));
  RunSeconds(1.f);
  EXPECT_FALSE(IsUp("BlackBG"));
}

TEST_F(PromotionsTest, SequenceLeftWaitingByNavigationDoesNotRunBesideTheNext) {
  Settings::Override("home.promotions", "true");
  VIPFunctionManager::Instance().EnableFunction(VIPFunction::MonthyPrize);
  GamePlayController::Instance().totalCoinInGameplay = 5.f;
  ComeHome();
  EXPECT_EQ(Held(Coin), 5);
  ASSERT_TRUE(Reaches("DailyRewardDialog"));
  // The dialog is taken away by navigation and not by its own button, so the first sequence may
  // still be waiting when the second begins.
  ViewController::OverlayPageChanger().SetPage("DailyRewardDialog").Leave();
  ComeHome();

  Tap("BtnClaim");
  LeaveRewardPages();
  // One claim is enough to reach the next promotion. Two sequences side by side could raise the
  // gifts again or leave a backdrop behind.
  ASSERT_TRUE(Reaches("MonthlyPassRewardDialog"));
  RunSeconds(2.f);
  EXPECT_FALSE(IsUp("BlackBG"));
}

// The player leaves an offer standing and comes home again: that return offers nothing more over it, and the offer's
// backdrop goes with the offer.
TEST_F(PromotionsTest, AReturnWhileAnOfferStandsBringsNoSecondOne) {
  ExpectError("Start to promote");
  Settings::Override("home.promotions", "true");
  GameDataManager::SetBuyablePromote(R"(["pack_limit_tiny", "pack_coinelf_sale"])");
  const auto offers = [&] {
    return std::ranges::count_if(log, [](const LogLine& line) { return line.text.starts_with("Start to promote"); });
  };
  ComeHome();
  ASSERT_TRUE(RunUntil(
      [&] {
        if (IsUp("DailyRewardDialog") && ViewController::Instance().IsStill()) {
          Tap("BtnClaim");
          LeaveRewardPages();
        }
        // Waits until the first offer is logged and its dialog stands still, having taken the
        // gifts on the way.
        return offers() == 1 && IsUp("PurchaseConfirm_Gift") && ViewController::Instance().IsStill();
      },
      60.f));
  ComeHome();
  RunSeconds(2.f);
  EXPECT_EQ(offers(), 1);

  PressBack();
  ASSERT_TRUE(RunUntil(IsOver));
  RunSeconds(1.f);
  EXPECT_FALSE(IsUp("BlackBG"));
  // Closing the old offer must not let a held-back second one through.
  EXPECT_EQ(offers(), 1);
}

}  // namespace
}  // namespace lf
