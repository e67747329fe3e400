#include <filesystem>

#include "app/SettingManager.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/app/Settings.h"
#include "engine/core/Clock.h"
#include "engine/render/Bitmap.h"
#include "engine/text/Localization.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "foundation/Utility.h"
#include "persistence/LocalPrefs.h"
#include "persistence/Rijndael.h"
#include "platform/FileStore.h"
#include "platform/Platform.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "screens/store_and_rewards/settings/UI_CloudSaveBox.h"
#include "services/ServiceAPI.h"
#include "services/cloud/CloudSaveAndAuthManager.h"
#include "services/reports/UI_UserReportingScript.h"
#include "support/BadSaves.h"
#include "support/GameTest.h"
#include "view/ViewController.h"

namespace lf {
namespace {

using Cloud = CloudSaveAndAuthManager;

class CloudSaveTest : public GameTest {
 protected:
  ~CloudSaveTest() override { std::filesystem::remove_all(server); }

  void BootOnServer(int passedChapters = 0) {
    Settings::Override("standIns.fileStore.folder", Format("\"{}\"", server));
    Boot(passedChapters);
  }

  void SignIn() {
    Cloud::Instance().Google_SignIn();
    ASSERT_TRUE(RunUntil([] { return Cloud::Instance().cachedMetadata.has_value(); }));
  }

  // A user's first sign-in uploads the save.
  void UploadFirstCopy() {
    ExpectError("Save file not exsit");
    ExpectError("Finished uploading");
    SignIn();
  }

  void MoveToNewDevice() {
    const std::string dataFolder = LocalPrefs::FilesPath();
    Stop();
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) std::filesystem::remove_all(entry);
    Restart();
  }

  // `onEnd` runs with the result, before the reload that a download brings.
  bool Download(std::function<void()> onEnd = {}) {
    std::optional<bool> result;
    Cloud::Instance().Download({this, [&](bool isRestored) {
                                  result = isRestored;
                                  if (onEnd) onEnd();
                                }});
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    return result.value_or(false);
  }

  std::string CloudCopy() const {
    return Format("{}/{}/save_datas/{}/{}", server, Settings::GetString("services.bucket"),
                  Cloud::Instance().signedInUser->id, LocalPrefs::kFileName);
  }

  static bool HasProgress() { return ChapterManager::Instance().IsChapterPassed("CH00_02"); }

  const std::string server = MakeTemporaryFolder();
};

TEST_F(CloudSaveTest, CarriesTheProgressToAnotherDevice) {
  BootOnServer(2);
  UploadFirstCopy();
  std::optional<Cloud::UploadResult> secondUpload;
  Cloud::Instance().Upload({this, [&](Cloud::UploadResult result, const std::string&) { secondUpload = result; }});
  EXPECT_EQ(secondUpload, Cloud::UploadResult::ColdDown);

  MoveToNewDevice();
  BootOnServer();
  SignIn();
  ASSERT_FALSE(HasProgress());
  ExpectError("Download Progress");
  // The save that the download replaces is kept until the next save after it. What this frame asked to save is
  // written first, as the frame's end would.
  LocalPrefs::Save();
  const std::optional<std::string> replaced = LocalPrefs::GetAllBytes();
  std::optional<std::string> kept;
  ASSERT_TRUE(Download([&] { kept = Files::Read(LocalPrefs::FilePath() + ".last-good"); }));
  EXPECT_EQ(kept, replaced);
  AwaitHome();
  EXPECT_TRUE(HasProgress());
  EXPECT_FALSE(Cloud::Instance().CheckCanDownload());

  Restart();
  BootOnServer();
  EXPECT_TRUE(HasProgress());
  EXPECT_TRUE(Cloud::Instance().signedInUser);
  // The last good save has moved on since, but the one that the download replaced is kept for good.
  EXPECT_NE(Files::Read(LocalPrefs::FilePath() + ".last-good"), replaced);
  EXPECT_EQ(Files::Read(LocalPrefs::FilePath() + ".before-download-1"), replaced);
}

// A download made while the device's clock ran years ahead waits one interval from the next start, not until that day
// comes. In the zone of the stamps, where the interval is a day.
TEST_F(CloudSaveTest, ADownloadStampedYearsAheadWaitsOneIntervalFromNow) {
  Clock::SetZone("Asia/Taipei");
  BootOnServer(2);
  UploadFirstCopy();
  constexpr int kThreeYears = 3 * 365 * 86400;
  const std::string path = Format("save_datas/{}/{}", Cloud::Instance().signedInUser->id, LocalPrefs::kFileName);
  bool isStamped = false;
  Platform::Get<FileStore>().UpdateMetadata(
      path, {{"LastDownloadTime", std::to_string(Utility::GetTimeStamp() + kThreeYears)}},
      {this, [&](const FileStore::Answer&) { isStamped = true; }});
  ASSERT_TRUE(RunUntil([&] { return isStamped; }));

  Restart();
  Clock::SetZone("Asia/Taipei");
  BootOnServer(2);
  ASSERT_TRUE(RunUntil([] {
    const std::optional<DateTime> last = Cloud::Instance().LastDownloadTime();
    return last && *last <= Clock::Now();
  }));
  EXPECT_FALSE(Cloud::Instance().CheckCanDownload());
  Clock::Skip(TimeSpan::FromSeconds(Cloud::eachDownloadMinInterval - 60));
  EXPECT_FALSE(Cloud::Instance().CheckCanDownload());
  Clock::Skip(TimeSpan::FromSeconds(120));
  EXPECT_TRUE(Cloud::Instance().CheckCanDownload());
}

TEST_F(CloudSaveTest, ABadDownloadLeavesTheSaveAsItWas) {
  BootOnServer(2);
  UploadFirstCopy();
  const std::string good = Files::Read(CloudCopy()).value();
  const auto expectRefusal = [&](const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(Download());
    EXPECT_TRUE(LocalPrefs::IsTrustedSave(LocalPrefs::GetAllBytes().value()));
    EXPECT_TRUE(HasProgress());
    EXPECT_TRUE(Cloud::Instance().CheckCanDownload());
  };

  for (const char* error : {"Download Progress", "more than the", "Error: ", "[LocalPrefs] The save", "offline"}) {
    ExpectError(error);
  }
  for (const BadSave& bad : BadSaves(good)) {
    bad.PutAt(CloudCopy());
    expectRefusal(bad.name);
  }
  Files::WriteAtomic(CloudCopy(), good);
  Settings::Override("standIns.fileStore.offline", "true");
  expectRefusal("offline");

  Restart();
  Boot();
  EXPECT_TRUE(HasProgress());
}

// As for a user whose first upload is still on its way: the download finds nothing, says so as a failed one does, and
// the local save stays.
TEST_F(CloudSaveTest, ADownloadThatFindsNoCopyLeavesTheSaveAsItWas) {
  BootOnServer(2);
  UploadFirstCopy();
  std::filesystem::remove(CloudCopy());
  ExpectError("[CloudSave]The object does not exist");
  EXPECT_FALSE(Download());
  EXPECT_TRUE(HasProgress());
  EXPECT_TRUE(Cloud::Instance().CheckCanDownload());
}

TEST_F(CloudSaveTest, AmountsBelowZeroInADownloadAreReadAsZero) {
  BootOnServer(2);
  UploadFirstCopy();
  const std::string key = "__entity.CurrencyStatus.C_StoreToken.amount";
  const std::string plain = Rijndael(Settings::GetString("save.iv"))
                                .Decrypt(Files::Read(CloudCopy()).value(), Settings::GetString("save.key"));
  nlohmann::json json = nlohmann::json::parse(plain);
  auto& ints = json["ints"];
  const auto at = std::ranges::find(ints["keys"], nlohmann::json(key)) - ints["keys"].begin();
  ASSERT_LT(at, ints["keys"].size());
  ints["values"][at] = -50;
  Files::WriteAtomic(CloudCopy(), LocalPrefs::Encrypt(json.dump()).value());

  ExpectError("Download Progress");
  ASSERT_TRUE(Download());
  AwaitHome();
  EXPECT_EQ(CurrencyManager::Instance().GetCurrency(CurrencyType::StoreToken)->amount, 0);
  EXPECT_TRUE(WasLogged(key + " holds -50, which is read as 0"));
}

TEST_F(CloudSaveTest, ADownloadLeftUnansweredFailsInTimeAndItsLateAnswerChangesNothing) {
  BootOnServer(2);
  UploadFirstCopy();
  MoveToNewDevice();
  BootOnServer();
  SignIn();
  Settings::Override("standIns.fileStore.delay", std::to_string(Cloud::kAnswerSeconds + 10.f));
  ExpectError("has not answered within 60 seconds");
  ExpectError("Download Progress");
  std::optional<bool> result;
  Cloud::Instance().Download({this, [&](bool isRestored) { result = isRestored; }});
  RunSeconds(Cloud::kAnswerSeconds - 1.f);
  EXPECT_FALSE(result);
  RunSeconds(2.f);
  EXPECT_EQ(result, false);
  EXPECT_TRUE(Cloud::Instance().WasLastTransferUnanswered());
  RunSeconds(10.f);
  EXPECT_TRUE(WasLogged("A late answer of the file store was dropped: Ok"));
  RunSeconds(1.f);
  EXPECT_FALSE(HasProgress());
}

// A download replaces the whole save. One that comes after its asker has let it go, during a run, or over a save that
// has changed since it was asked for would take back what happened meanwhile, such as a purchase: it is dropped.
TEST_F(CloudSaveTest, ADownloadThatComesAfterPlayWentOnIsDropped) {
  BootOnServer(2);
  UploadFirstCopy();
  Cloud& cloud = Cloud::Instance();
  cloud.forceCanDownload = true;
  ExpectError("Download Progress");
  // Read from the tables, which a reload leaves in place.
  const auto coins = [] { return LocalPrefs::GetInt("__entity.CurrencyStatus.C_Coin.amount", 0); };
  const auto earn = [] { CurrencyManager::Instance().AddCurrency(CurrencyType::Coin, 100, "Test"); };
  const struct {
    const char* meanwhile;
    std::function<void()> happen;
    bool isAnswered;
  } cases[] = {
      {"the asker left and play went on", [&] { cloud.LeaveDownload(), earn(); }, false},
      {"a run began", [] { GamePlayController::Instance().isGaming = true; }, true},
      {"something was earned behind the cover", earn, true},
  };
  for (const auto& [meanwhile, happen, isAnswered] : cases) {
    SCOPED_TRACE(meanwhile);
    earn();
    LocalPrefs::Save();
    Settings::Override("standIns.fileStore.delay", "5");
    std::optional<bool> result;
    cloud.Download({this, [&](bool isRestored) { result = isRestored; }});
    RunSeconds(1.f);
    happen();
    const int before = coins();
    RunSeconds(6.f);
    GamePlayController::Instance().isGaming = false;
    EXPECT_TRUE(WasLogged("The download is dropped"));
    EXPECT_EQ(result, isAnswered ? std::optional(false) : std::nullopt);
    EXPECT_EQ(coins(), before);
  }
  // Nothing changed while it waited, as the game's own clock ran on behind the cover: it lands.
  EXPECT_TRUE(Download());
}

class SettingsPageTest : public GameTest {
 protected:
  SettingsPageTest() : GameTest({.drawing = Drawing::OffScreen, .screenWidth = 270, .screenHeight = 480}) {}

  void OpenSettings() {
    Tap("BtnSetting");
    ASSERT_TRUE(Reaches("Setting"));
  }

  // A player three chapters in opens the cloud page through the sign-in tip of the settings.
  void OpenCloudPage() {
    Boot(3);
    OpenSettings();
    Tap("SignInTip");
    ASSERT_TRUE(Reaches(ViewPages::CloudSave));
  }

  static std::vector<bool> Switches() {
    const SettingManager& settings = SettingManager::Instance();
    return {settings.Music(),
            settings.Sfx(),
            settings.Vibrator(),
            settings.Fps(),
            settings.Quality() == SettingManager::QualityLevel::High,
            settings.Sensetive()};
  }
};

TEST_F(SettingsPageTest, EverySwitchTakesEffectAndIsKept) {
  Boot(3);
  OpenSettings();
  std::vector<bool> expected = Switches();
  size_t index = 0;
  for (const char* row : {"Music", "Sound", "Vibration", "FrameRate", "Quality", "Steering"}) {
    Tap(Format("{}/Switch", row));
    expected[index++].flip();
    EXPECT_EQ(Switches(), expected) << row;
  }
  Restart();
  Boot();
  EXPECT_EQ(Switches(), expected);
}

TEST_F(SettingsPageTest, EachLanguageReloadsTheGameInItsWords) {
  Boot(3);
  OpenSettings();
  for (const auto& [code, word] : {std::pair{"zh-TW", "音樂"},
                                   {"zh-CN", "音乐"},
                                   {"ja", "音楽"},
                                   {"ko", "음악"},
                                   {"es", "Música"},
                                   {"fr", "Musique"},
                                   {"en", "Music"}}) {
    Tap("BtnLanguage");
    Tap(Format("Choices/{}", code));
    TapText(Localization::Translate("Yes"));
    RunSeconds(1.f);
    AwaitHome();
    OpenSettings();
    EXPECT_TRUE(Shows(word)) << code;
  }
}

// The back key still works behind the cover, and the page stops listening when it leaves.
TEST_F(SettingsPageTest, LeavingTheCloudPageDuringASignInTakesItsCoverAlong) {
  OpenCloudPage();
  if (HasFatalFailure()) return;
  Settings::Override("standIns.accounts.delay", "3");
  Settings::Override("standIns.googleSignIn.delay", "3");
  Tap("BtnGoogle");
  ASSERT_TRUE(Reaches(ViewPages::Loading));
  PressBack();
  ASSERT_TRUE(Reaches(ViewPages::Setting));
  ExpectError("Save file not exsit");
  ExpectError("Finished uploading");
  ASSERT_TRUE(RunUntil([] { return Cloud::Instance().cachedMetadata.has_value(); }));
  RunSeconds(1.f);
  EXPECT_FALSE(ViewController::Instance().IsOverPageLive(ViewPages::Loading, true));
}

// The back key takes the page away behind the cover, and the player may go and buy something meanwhile.
TEST_F(SettingsPageTest, LeavingTheCloudPageDuringADownloadDropsIt) {
  OpenCloudPage();
  if (HasFatalFailure()) return;
  ExpectError("Save file not exsit");
  ExpectError("Finished uploading");
  ExpectError("Download Progress");
  Tap("BtnGoogle");
  ASSERT_TRUE(RunUntil([] { return Cloud::Instance().cachedMetadata.has_value(); }));
  ASSERT_TRUE(Reaches(ViewPages::CloudSave));
  Settings::Override("standIns.fileStore.delay", "3");
  Tap("BtnDownload");
  TapText(Localization::Translate("Yes"));
  ASSERT_TRUE(Reaches(ViewPages::Loading));
  PressBack();
  ASSERT_TRUE(Reaches(ViewPages::Setting));
  RunSeconds(5.f);
  EXPECT_TRUE(WasLogged("The download is dropped, and the save stays as it is: the player has left it"));
  EXPECT_EQ(ViewController::Instance().currentViewPage->name, ViewPages::Setting);
}

TEST_F(SettingsPageTest, ASignInLeftUnansweredLiftsTheCoverWithAWord) {
  OpenCloudPage();
  if (HasFatalFailure()) return;
  Settings::Override("standIns.googleSignIn.delay", "1000");
  Tap("BtnGoogle");
  ASSERT_TRUE(Reaches(ViewPages::Loading));
  RunSeconds(UI_CloudSaveBox::kBusySeconds - 1.f);
  EXPECT_TRUE(ViewController::Instance().IsOverPageLive(ViewPages::Loading, true));
  RunSeconds(2.f);
  EXPECT_FALSE(ViewController::Instance().IsOverPageLive(ViewPages::Loading, true));
  EXPECT_TRUE(StandInShows("The cloud service has not answered."));
}

// Whatever fails or is cancelled, the cover lifts and the error is logged; a failure comes with a word, a cancel, which
// the player has seen, without one. Facebook's SDK shows a cancel and a failure alike, as a login without a token.
TEST_F(SettingsPageTest, ASignInThatFailsLiftsTheCoverWithAWord) {
  OpenCloudPage();
  if (HasFatalFailure()) return;
  const std::string failed = Localization::Translate("Setting/CloudSave_SignInFailed");
  ASSERT_FALSE(failed.empty());
  const struct {
    std::vector<const char*> settings;
    const char* button;
    const char* error;  // none for Facebook's missing token, which is no error
    bool isFailure;     // as against a cancel
  } cases[] = {
      {{"standIns.googleSignIn.fail"}, "BtnGoogle", "Error while login to google,Code : 2", true},
      {{"standIns.accounts.offline"}, "BtnGoogle", "SignInWithCredentialAsync encountered an error", true},
      {{"standIns.accounts.fail"}, "BtnApple", "SignInWithProviderAsync encountered an error", true},
      {{"standIns.googleSignIn.cancel"}, "BtnGoogle", "Error while login to google,Code : 1", false},
      {{"standIns.appleSignIn.native", "standIns.appleSignIn.cancel"},
       "BtnApple",
       "Error while login to apple : 1",
       false},
      {{"standIns.accounts.cancel"}, "BtnGoogle", "SignInWithCredentialAsync was canceled.", false},
      {{"standIns.accounts.cancel"}, "BtnApple", "SignInWithProviderAsync was canceled.", false},
      {{"standIns.facebookSignIn.fail"}, "BtnFacebook", nullptr, false},
      {{"standIns.facebookSignIn.cancel"}, "BtnFacebook", nullptr, false},
  };
  const auto tryIt = [&](const auto& settings, const char* button, const char* error, bool isFailure) {
    ASSERT_TRUE(RunUntil([&] { return !StandInShows(failed); }));
    for (const char* setting : settings) Settings::Override(setting, "true");
    const size_t seen = log.size();
    Tap(button);
    ASSERT_TRUE(Reaches(ViewPages::Loading));
    if (error) ExpectError(error);
    EXPECT_TRUE(RunUntil([] { return !ViewController::Instance().IsOverPageLive(ViewPages::Loading, true); }));
    EXPECT_EQ(StandInShows(failed), isFailure);
    const auto newLines = std::ranges::subrange(log.begin() + static_cast<std::ptrdiff_t>(seen), log.end());
    if (!error) {
      EXPECT_TRUE(std::ranges::any_of(newLines, [](const LogLine& line) {
        return !line.IsError() && Strings::Contains(line.text, "User cancelled login");
      }));
    }
    for (const char* setting : settings) Settings::Override(setting, "false");
  };
  for (const auto& [settings, button, error, isFailure] : cases) {
    SCOPED_TRACE(Format("{} {}", settings.back(), button));
    tryIt(settings, button, error, isFailure);
    EXPECT_FALSE(Cloud::Instance().signedInUser);
  }

  // A link that is cancelled leaves the player signed in as before.
  ExpectError("Save file not exsit");
  ExpectError("Finished uploading");
  Tap("BtnGoogle");
  ASSERT_TRUE(RunUntil([] { return Cloud::Instance().signedInUser.has_value(); }));
  ASSERT_TRUE(RunUntil([] { return !ViewController::Instance().IsOverPageLive(ViewPages::Loading, true); }));
  const std::string user = Cloud::Instance().signedInUser->id;
  tryIt(std::vector{"standIns.accounts.cancel"}, "BtnFacebook", "LinkWithCredentialAsync was canceled.", false);
  ASSERT_TRUE(Cloud::Instance().signedInUser);
  EXPECT_EQ(Cloud::Instance().signedInUser->id, user);
  EXPECT_EQ(Cloud::Instance().CurrentAuthProvider(), Cloud::Provider::Google);
}

// A leaving page still takes a quick tap, but would no longer hear the sign-in end and take its cover away.
TEST_F(SettingsPageTest, NoSignInStartsFromTheCloudPageAsItLeaves) {
  OpenCloudPage();
  if (HasFatalFailure()) return;
  ViewController::FullPageChanger().SetPage(ViewPages::Goddess).Show();
  RunFrames(2);
  for (Button* button : Scenes::FindComponents<Button>()) {
    if (button->Object().Path().ends_with("BtnGoogle")) button->Click();
  }
  ASSERT_TRUE(Reaches(ViewPages::Goddess));
  RunSeconds(2.f);
  EXPECT_FALSE(ViewController::Instance().IsOverPageLive(ViewPages::Loading, true));
  EXPECT_FALSE(Cloud::Instance().signedInUser);
}

TEST_F(SettingsPageTest, AProblemReportIsWrittenWithItsScreenshot) {
  Boot(3);
  OpenSettings();
  Tap("BtnReport");
  RunSeconds(0.5f);
  auto& form = *Scenes::FindComponent<UI_UserReportingScript>();
  for (TextField* field : form.Object().GetComponentsInChildren<TextField>()) field->SetText("It is stuck");
  Tap("BtnSend");
  ASSERT_TRUE(RunUntil([&] { return form.State() == UserReportingState::Idle; }));

  EXPECT_TRUE(Strings::Contains(Files::Read(StandIn::FilePath("reports/0001/report.json")).value(), "It is stuck"));
  const Bitmap picture = Bitmap::FromPng(Files::Read(StandIn::FilePath("reports/0001/screenshot1.png")).value());
  EXPECT_NE(picture.At(5, picture.Height() / 2), picture.At(picture.Width() / 2, picture.Height() / 2));

  // A client that never answers leaves the form usable again, with its error.
  Tap("BtnReport");
  RunSeconds(0.5f);
  for (TextField* field : form.Object().GetComponentsInChildren<TextField>()) field->SetText("Still stuck");
  Settings::Override("standIns.userReporting.delay", "1000");
  Tap("BtnSend");
  RunSeconds(1.f);
  RunSeconds(UI_UserReportingScript::kSendSeconds - 2.f);
  EXPECT_TRUE(form.IsSubmitting());
  RunSeconds(2.f);
  EXPECT_FALSE(form.IsSubmitting());
  EXPECT_TRUE(WasLogged("The report has not been sent within 60 seconds"));
  EXPECT_FALSE(Files::Exists(StandIn::FilePath("reports/0002/report.json")));
}

}  // namespace
}  // namespace lf
