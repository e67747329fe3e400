#include "services/ServiceAPI.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "economy/mail/MailSystem.h"
#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/Files.h"
#include "engine/text/Localization.h"
#include "persistence/GameDataManager.h"
#include "persistence/LocalPrefs.h"
#include "platform/GameService.h"
#include "platform/Platform.h"
#include "services/ServiceIds.h"
#include "support/ServicesTest.h"

namespace lf {
namespace {

class ServiceAPITest : public ServicesTest {
 protected:
  // Logged when a fetch has succeeded; tests use it to tell that the start got that far.
  static constexpr const char* kFetched = "Remote data loaded and ready";

  void Start() {
    std::erase_if(log, [](const LogLine& line) { return !line.IsError(); });
    ServiceAPI::Instance();
    RunFrames(10);
  }

  static void Serve(const std::string& json) { Files::WriteAtomic(StandIn::FilePath("remote_config.json"), json); }

  // Leaves an earlier launch's remote values in the save.
  void LaunchOnceWithRemoteValues() {
    // These leave YControl at 1 and IndexBonus at "old", the values later tests expect to be kept
    // or replaced.
    Serve(R"({"YControl": true, "IndexBonus": "old"})");
    Start();
    Restart();
  }
};

// A folder in which the save cannot be written tells the player once, and the game goes on; the save is written again
// as soon as it can be, and a second failure after that is told again.
TEST_F(ServiceAPITest, ASaveThatCannotBeWrittenIsSaidOnceEachTimeItStartsToFailAndPlayGoesOn) {
  Start();
  // A folder where the save should be cannot be written over.
  const std::string blocker = LocalPrefs::FilePath();
  // The file has to go first, since a directory cannot be created where a file of that name
  // exists. Renaming a file onto the directory then fails, which blocks the save's last step.
  std::filesystem::remove(blocker);
  std::filesystem::create_directory(blocker);
  ExpectError("Cannot rename");
  // RequestSave only asks for a save; the writing happens in the frame that follows. Each call
  // stores a different value so that there is something new to write.
  const auto saveInAFrame = [this](int value) {
    LocalPrefs::SetInt("value", value);
    LocalPrefs::RequestSave();
    RunFrames();
  };
  saveInAFrame(1);
  const std::string notice = "Your progress cannot be saved";
  EXPECT_TRUE(StandInShows(notice));
  // Waits until the notice has gone, so that the next check can tell a fresh notice from the old
  // one.
  RunFrames(600);
  EXPECT_FALSE(StandInShows(notice));
  // This save fails too, but it continues the same trouble and so must stay silent.
  saveInAFrame(2);
  RunFrames();
  EXPECT_FALSE(StandInShows(notice));

  std::filesystem::remove(blocker);
  // The count is taken while saving is still blocked; one more write then proves that the next
  // request succeeded, which is also what allows the notice to be shown again.
  const int writes = LocalPrefs::WriteCount();
  saveInAFrame(3);
  EXPECT_EQ(LocalPrefs::WriteCount(), writes + 1);
  RunFrames(600);

  // Once it has worked again, a disk that fills a second time is told again.
  std::filesystem::remove(blocker);
  std::filesystem::create_directory(blocker);
  saveInAFrame(4);
  EXPECT_TRUE(StandInShows(notice));
}

// Another program that keeps the data folder locked is waited for only so long; then it is told as a full disk is.
TEST_F(ServiceAPITest, AFolderHeldByAnotherProgramIsSaidAsAFullDiskIs) {
  Start();
  // A limit of zero makes the save give up at once instead of stalling the test. The limit is
  // static, so it has to be put back before the test ends.
  Files::SetLockLimit(std::chrono::milliseconds(0));
  const std::string folder = std::filesystem::path(LocalPrefs::FilePath()).parent_path();
  // A flock lock belongs to the open file description, not to the process, so this separate open
  // conflicts with the save just as another program's would.
  const int holder = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  ExpectError("another program has held its folder");
  LocalPrefs::SetInt("value", 1);
  LocalPrefs::RequestSave();
  RunFrames();
  EXPECT_TRUE(StandInShows("Your progress cannot be saved"));

  // Closing the descriptor releases the lock. No value is set again: the one from the failed
  // attempt is still waiting, and a plain request writes it.
  close(holder);
  const int writes = LocalPrefs::WriteCount();
  LocalPrefs::RequestSave();
  RunFrames();
  Files::SetLockLimit(Files::kLockLimit);
  EXPECT_EQ(LocalPrefs::WriteCount(), writes + 1);
}

TEST_F(ServiceAPITest, StartsTheServicesInOrderAndOnlyOnce) {
  // A rate other than 30 is set beforehand, so that the 30 read later must come from the start
  // itself.
  Application::SetTargetFrameRate(60);
  Start();
  EXPECT_EQ(TakeCalls(), (Lines{"device: never sleep true", "ads: validate", "ads: init", "ads: load interstitial",
                                "ads: adapter debug true", "gameService: initialize", "gameService: debug log true",
                                "gameService: activate", "gameService: authenticate",
                                R"(notifications: channel ChannelId "Default Game Channel" "Generic notifications")",
                                "gameService: pop-ups at the top"}));
  EXPECT_EQ(TakeAnalytics(), (Lines{"attribution: connect", "socialNetwork: activate_app"}));
  EXPECT_EQ(Application::TargetFrameRate(), 30);
  EXPECT_TRUE(WasLogged(kFetched));

  // The records were emptied by the comparisons above and Start clears the old log lines, so any
  // call or fetch seen from here on would be a second start.
  Reload();
  Start();
  EXPECT_EQ(TakeCalls(), Lines());
  EXPECT_FALSE(WasLogged("FetchRemoteConfig Start"));
}

TEST_F(ServiceAPITest, ServiceThatFailsToStartKeepsNoOtherFromIt) {
  // Two services fail, one of them with an error in the log. The coupon index and the finished
  // fetch show that the remaining steps still ran.
  Settings::Override("standIns.notifications.fail", "true");
  Settings::Override("standIns.attribution.fail", "true");
  ExpectError("standIns.notifications.fail");
  Start();
  EXPECT_NE(GameDataManager::SecretCouponCode(), -1);
  EXPECT_TRUE(WasLogged(kFetched));
}

TEST_F(ServiceAPITest, CouponIndexIsDrawnIntoTheSaveOnce) {
  Start();
  // Read by its key from the save rather than through GameDataManager, with a fallback of -1 that
  // the range check would reject.
  const int drawn = LocalPrefs::GetInt("SecretCouponCode", -1);
  EXPECT_TRUE(drawn >= 0 && drawn <= 9) << drawn;

  // Picks a different index that is still within 0 to 9, for example 9 gives 0. If the second
  // start drew again, this value would be overwritten.
  const int another = (drawn + 1) % 10;
  GameDataManager::SetSecretCouponCode(another);
  Restart();
  Start();
  EXPECT_EQ(GameDataManager::SecretCouponCode(), another);
}

TEST_F(ServiceAPITest, CopiesRemoteValuesAndOnlyTrueSetsAFlag) {
  LaunchOnceWithRemoteValues();
  // YControl is served here as the text "true", not the boolean, so it falls from the earlier 1 to
  // 0. The list is stored as compact JSON text, without the space after its comma.
  Serve(R"({"YControl": "true", "Welcome_Snow": true, "BuyablePromote": ["a", "b"],
            "MailSystem_Available_Main": "main", "MailSystem_Available_Sub": "sub"})");
  Start();
  EXPECT_EQ(GameDataManager::YControl(), 0);
  EXPECT_EQ(GameDataManager::WelcomeSnow(), 1);
  EXPECT_EQ(GameDataManager::BuyablePromote(), R"(["a","b"])");
  EXPECT_EQ(GameDataManager::MailSystem_Available_Main(), "main");
  EXPECT_EQ(GameDataManager::MailSystem_Available_Sub(), "sub");
  EXPECT_EQ(GameDataManager::IndexBonus(), "") << "a key that is no longer served has its default";
}

// A number too large costs only the value that holds it: one mail of the list, or a key that then has its default.
TEST_F(ServiceAPITest, ANumberTooLargeCostsOnlyItsOwnMailOrKey) {
  LaunchOnceWithRemoteValues();
  // 1e400 is beyond the range of a double, which ends near 1.8e308. It appears as a plain value,
  // inside a list and inside a mail to show how far the damage reaches in each place.
  Serve(R"({"Welcome_Snow": true, "Key_AdProviderRemoteSetting": 1e400, "IndexBonus": ["a", 1e400],
            "MailSystem_Mails": {"mail": [{"id": "bad", "prizes": {"Coin": 1e400}},
                                          {"id": "good", "prizes": {"Coin": 5}}]}})");
  Start();
  EXPECT_TRUE(WasLogged("successfully"));
  EXPECT_EQ(GameDataManager::WelcomeSnow(), 1);
  // A list is kept as text, so its number is never converted and survives as written.
  EXPECT_EQ(GameDataManager::IndexBonus(), R"(["a",1e400])");
  // The mails are read back from the data folder, where the fetch put them; the malformed one was
  // left out, not the whole list.
  const MailObject mails = MailSystem::Load(ServiceAPI::PersistentDataPath());
  ASSERT_EQ(mails.mail.size(), 1u);
  EXPECT_EQ(mails.mail[0].id, "good");
  EXPECT_TRUE(WasLogged("Skipped a malformed mail: 1e400 is not a whole number that fits"));
}

TEST_F(ServiceAPITest, FailedFetchIsLoggedAndKeepsTheEarlierValues) {
  // Each case pairs a served text with one override. Where the text itself is the trouble, the
  // override just states that the network is reachable.
  struct Case {
    std::string served;
    const char* setting;
    const char* value;
  };
  // The brackets balance, so only their depth of 100,000 can be the reason for refusal.
  const std::string brackets = std::string(100'000, '[') + std::string(100'000, ']');
  // The text is 2 << 20 = 2097152 characters long, in otherwise well-formed JSON, so that size
  // alone is at fault.
  const std::string huge = R"({"IndexBonus": ")" + std::string(2 << 20, 'x') + R"("})";
  const char* const reachable = "device.networkReachable";
  LaunchOnceWithRemoteValues();
  for (const Case& trouble : {
           Case{"{}", "standIns.remoteConfig.file", R"("missing.json")"},
           Case{"{}", "standIns.remoteConfig.fail", "true"},
           Case{"{}", reachable, "false"},
           Case{R"({"IndexBonus": "new")", reachable, "true"},
           Case{"[1]", reachable, "true"},
           Case{R"({"IndexBonus": )" + brackets + "}", reachable, "true"},
           Case{huge, reachable, "true"},
           // A line comment ends at a carriage return or a zero byte too, and the nesting after it counts.
           Case{R"({"YControl": //)"
                "\r" +
                    brackets + "\n}",
                reachable, "true"},
           Case{R"({"YControl": //)" + std::string(1, '\0') + brackets + "\n}", reachable, "true"},
           Case{"{\r// carriage returns alone end these lines\r\"YControl\": " + brackets + "\r}", reachable, "true"},
       }) {
    // The served text is cut to 60 characters, as some cases would otherwise put megabytes into a
    // failure message.
    SCOPED_TRACE(Format("{} {}", Strings::Cut(trouble.served, 60), trouble.setting));
    // Each case is a launch of its own, and the fetch reads the file and the override during
    // Start, so both have to be set between the two.
    Restart();
    Serve(trouble.served);
    Settings::Override(trouble.setting, trouble.value);
    Start();
    EXPECT_TRUE(WasLogged("Fetch failed for unknown reason"));
    EXPECT_FALSE(WasLogged("successfully"));
    // One flag and one text are checked, because a fetch that fails midway must not leave some
    // values changed and others not.
    EXPECT_EQ(GameDataManager::IndexBonus(), "old");
    EXPECT_EQ(GameDataManager::YControl(), 1);
  }
}

TEST_F(ServiceAPITest, RemoteTextTooLongForTheSaveKeepsItsEarlierValue) {
  LaunchOnceWithRemoteValues();
  const std::string longText(ServiceAPI::kMaxRemoteTextBytes + 1, 'x');
  // One text is 65537 bytes and is refused; the other, shorter by one, is exactly at the limit of
  // 65536 and is accepted. The doubled braces are Format's way of writing literal ones.
  Serve(Format(R"({{"IndexBonus": "{}", "BuyablePromote": "{}"}})", longText, longText.substr(1)));
  Start();
  EXPECT_TRUE(WasLogged("Ignored the remote value IndexBonus: it has 65537 bytes, more than the 65536 allowed"));
  EXPECT_EQ(GameDataManager::IndexBonus(), "old");
  EXPECT_EQ(GameDataManager::BuyablePromote().size(), ServiceAPI::kMaxRemoteTextBytes);
}

TEST_F(ServiceAPITest, LateFetchLeavesTheEarlierValuesUntilItAnswersEvenAcrossAReload) {
  LaunchOnceWithRemoteValues();
  Serve(R"({"IndexBonus": "new"})");
  Settings::Override("standIns.remoteConfig.delay", "2");
  Start();
  Reload();
  // The old value is still there 3 s after the reload and the new one by 4.5 s, so the configured
  // delay of 2 is not the whole wait.
  RunSeconds(3);
  EXPECT_EQ(GameDataManager::IndexBonus(), "old");
  RunSeconds(1.5f);
  EXPECT_EQ(GameDataManager::IndexBonus(), "new");
}

TEST_F(ServiceAPITest, WithoutTheBackendThereIsNoFetchAndNoToken) {
  Settings::Override("standIns.backend.fail", "true");
  ExpectError("dependencies: Unavailable");
  Start();
  EXPECT_FALSE(WasLogged("FetchRemoteConfig Start"));
  EXPECT_EQ(GameDataManager::FCM_Token(), "");
  // Signing in to the game service does not depend on the backend and must still succeed.
  EXPECT_TRUE(Platform::Get<GameService>().IsAuthenticated());
}

TEST_F(ServiceAPITest, PushTokenIsStoredOnTheMainThreadAndNoSecretIsLogged) {
  Start();
  const std::string firstToken = GameDataManager::FCM_Token();
  // Stops the test if no token arrived, since empty text would be found in any log and make the
  // search below meaningless.
  ASSERT_NE(firstToken, "");
  const std::string recorded = Strings::Join(TakeCalls(), "") + Strings::Join(TakeAnalytics(), "");
  for (const std::string& secret : {firstToken, ServiceIds::AdMediationAppKey(), ServiceIds::AttributionKey()}) {
    EXPECT_FALSE(WasLogged(secret) || Strings::Contains(recorded, secret)) << secret;
  }

  // The token is renewed from a worker thread. After the join the stored value is still the first
  // one; it changes only when a frame runs.
  std::thread([&push = Platform::Get<PushMessaging>()] { push.tokenReceived.Invoke("renewed"); }).join();
  EXPECT_EQ(GameDataManager::FCM_Token(), firstToken);
  RunFrames();
  EXPECT_EQ(GameDataManager::FCM_Token(), "renewed");
}

TEST_F(ServiceAPITest, SavesOnPauseFocusAndQuitAndReconnectsOnResume) {
  Start();
  // Drops the connection made at the start, so the single one expected below belongs to the
  // resume.
  TakeAnalytics();
  const std::function<void()> moments[] = {[] { Application::SetPaused(true); }, [] { Application::SetPaused(false); },
                                           [] { Application::SetFocus(false); }, [] { Application::SetFocus(true); }};
  for (const auto& moment : moments) {
    // Deleting the file before each moment means that finding it afterwards proves a new write.
    LocalPrefs::DeleteFile();
    moment();
    EXPECT_TRUE(Files::Exists(LocalPrefs::FilePath()));
  }
  EXPECT_EQ(TakeAnalytics(), Lines{"attribution: connect"});

  // Nothing asks for a save after this change, so it reaches the next launch only if quitting
  // writes it.
  GameDataManager::SetWillSpend(true);
  Restart();
  Start();
  EXPECT_TRUE(GameDataManager::WillSpend());
}

TEST_F(ServiceAPITest, AfterAFailedSignInOnlyAForcedOneIsTried) {
  Settings::Override("standIns.gameService.fail", "true");
  Start();
  // The failure is carried into the second launch, which therefore ends without a sign-in of its
  // own.
  Restart();
  Start();
  EXPECT_FALSE(Platform::Get<GameService>().IsAuthenticated());

  // The argument forces an attempt despite the remembered failure; success also sets the stored
  // flag again.
  ServiceAPI::SignInSocialPlatform(true);
  RunFrames();
  EXPECT_TRUE(Platform::Get<GameService>().IsAuthenticated());
  EXPECT_TRUE(ServiceAPI::GAMESERVICE());
}

TEST_F(ServiceAPITest, LanguageSwitchesHalfASecondLaterThroughAReload) {
  ServiceAPI::Instance().SetLanguage("ja");
  Reload();
  // The checks at 0.4 s and 0.6 s bracket the half second, and the reload before them must neither
  // cancel nor restart the wait.
  RunSeconds(0.4f);
  EXPECT_EQ(Localization::LanguageCode(), "en");
  RunSeconds(0.2f);
  EXPECT_EQ(Localization::LanguageCode(), "ja");
}

TEST_F(ServiceAPITest, DeepLinkSetsItsCampaignProperties) {
  Start();
  TakeAnalytics();
  // Of the two parameters only the campaign id becomes a user property; the session flag must
  // leave no line.
  ServiceAPI::Instance().DeferredDeeplinkCallback({{"campaign_id", "winter"}, {"is_first_session", "true"}});
  EXPECT_EQ(TakeAnalytics(), Lines{R"(backendAnalytics: user_property Attribution_campaignId="winter")"});
}

}  // namespace
}  // namespace lf
