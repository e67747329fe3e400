/*
 * Plays the splash scene and checks its loading bar, its timing and its version check. A loopback
 * server stands in for the host of the version list, so a test chooses both the answer and the
 * moment it arrives. Whether the "Game" scene then loads shows if the check let the start go on.
 * Settings have to be overridden before the splash is loaded, as the helper does.
 */
#include "app/splash/LoadingManager.h"

#include <gmock/gmock.h>

#include <thread>

#include "app/audio/AudioDefine.h"
#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace lf {
namespace {

using Result = LoadingManager::VersionCheckResult;

class LoadingManagerTest : public ServicesTest {
 protected:
  // The game scene is empty, so nothing in it ends the splash; tests that need the ending call
  // LoadingEnding themselves.
  LoadingManagerTest() { AddContent("scenes/Game", R"({"children": []})"); }

  void StartSplashAsking(const LoopbackServer& server) {
    Settings::Override("versionCheck.url", Format("\"{}\"", server.Url()));
    Scenes::Load("Splash");
    RunFrames(2);
  }

  // Game time stands still meanwhile, so the answer is there before the cover, however slow the machine.
  Result AwaitResult() {
    // The loop has no limit of its own, so call this only when an answer or a short time-out is
    // sure to come. The time-out has to run in real time, as these frames add no game time.
    while (LoadingManager::Instance()->GetVersionCheckResult() == Result::None) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine->RunFrame(0.f);
    }
    // Gives the toast or dialog that follows from the result time to appear.
    RunFrames(2);
    return LoadingManager::Instance()->GetVersionCheckResult();
  }

  // Six seconds is well beyond the roughly 2.7 s that an unhindered start may take, so false means
  // that the loading is held, not slow.
  bool GameLoads() {
    return RunUntil([] { return Scenes::IsLoaded("Game"); }, 6.f);
  }

  // A list that names the running version asks for an update; one that holds just "0.9" lets the
  // game go on.
  const std::string outdated = Format("HTTP/1.0 200 OK\r\n\r\n[\"0.9\", \"{}\"]", GameVersion());
};

TEST_F(LoadingManagerTest, BarShowsHalfForDataAndHalfForTheScene) {
  Scenes::Load("Splash");
  RunFrames(2);
  const Ref<LoadingManager> splash = LoadingManager::Instance();
  // The bar starts at 0.05, stands at 0.55 once the data is in, and reaches 1 with the scene.
  EXPECT_FLOAT_EQ(splash->Progress(), 0.05f);
  EXPECT_EQ(Mixer::Get().PlayCount(AudioDefine::Events::Logo_Loading_Logo), 1) << "the logo's own sound";
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(splash->Progress(), 0.55f);
  EXPECT_EQ(splash->GetVersionCheckResult(), Result::Pass) << "the shipped list";
  ASSERT_TRUE(GameLoads());
  EXPECT_FLOAT_EQ(splash->Progress(), 1.f);
  // A loaded game is not enough for music: it must wait for LoadingEnding and for the sweep to
  // cover the screen.
  EXPECT_FALSE(LoadingManager::IsReadyToPlayMusic());

  splash->LoadingEnding();
  ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoaded("Splash"); }));
  EXPECT_TRUE(LoadingManager::IsReadyToPlayMusic());
  EXPECT_TRUE(LoadingManager::Instance().IsDestroyed());
}

// The logo plays for 1.8 s and fades after 0.3 s more; the game scene loads as the cover starts to come in, without
// waiting for its 1.2 s; the sweep waits until the jingle has had 0.8 s, covers the screen in 0.4 s and clears it in
// 0.4 s, and the splash goes 0.5 s later. Each time is that of the frame in which it is seen.
TEST_F(LoadingManagerTest, LogoCoverAndSweepKeepTheirPace) {
  Scenes::Load("Splash");
  RunFrames(1);
  const float start = Time::Now();
  // Returns the time since the splash began, not since the previous call, so later expectations
  // add to earlier results.
  const auto secondsUntil = [&](const std::function<bool()>& isThere) {
    EXPECT_TRUE(RunUntil(isThere, 10.f));
    return Time::Now() - start;
  };
  bool isGameEarly = false;
  const float logoGone = secondsUntil([&] {
    const bool isLogoGone = WasLogged("[Splash] The logo has played");
    // Remembers a game scene seen in any frame before the logo has gone. One that appears in the
    // same frame as the log line does not count as early.
    isGameEarly = isGameEarly || (!isLogoGone && Scenes::IsLoaded("Game"));
    return isLogoGone;
  });
  EXPECT_NEAR(logoGone, 1.8f + 0.3f + 0.1f, 4 * kFrame);
  EXPECT_FALSE(isGameEarly);
  EXPECT_LT(secondsUntil([] { return Scenes::IsLoaded("Game"); }), logoGone + 0.5f);

  // Called at most 0.5 s after the logo has gone, so the jingle's 0.8 s is still running. The
  // cover is therefore due 0.8 + 0.4 = 1.2 s after the logo, not after this call.
  LoadingManager::Instance()->LoadingEnding();
  const float covered = secondsUntil(&LoadingManager::IsReadyToPlayMusic);
  EXPECT_NEAR(covered, logoGone + 0.8f + 0.4f, 3 * kFrame);
  const float gone = secondsUntil([] { return !Scenes::IsLoaded("Splash"); });
  EXPECT_NEAR(gone, covered + 0.4f + 0.5f, 4 * kFrame);
}

TEST_F(LoadingManagerTest, AnyAnswerButAnUpdateLetsTheGameLoad) {
  const struct {
    const char* answer;  // null for silence
    Result result;
    const char* error;
    const char* toast;
  } cases[] = {
      {"HTTP/1.0 200 OK\r\n\r\n[\"0.9\"]", Result::Pass, nullptr, nullptr},
      {"HTTP/1.0 200 OK\r\n\r\n<html>", Result::InternalError, "json parse faild.", "Network error-2"},
      {"HTTP/1.0 200 OK\r\n\r\n[{}]", Result::InternalError, "json parse faild.", "Network error-2"},
      {"HTTP/1.0 200 OK\r\n\r\n[]", Result::InternalError, "remote data is empty", "Network error-2"},
      {"HTTP/1.0 503 Busy\r\n\r\n[\"0.9\"]", Result::NetworeError, "isNetworkError", "Network error-1"},
      {nullptr, Result::NetworeError, "isNetworkError", "Network error-1"},
  };
  for (const auto& [answer, result, error, toast] : cases) {
    SCOPED_TRACE(answer ? answer : "time-out");
    Restart();
    const LoopbackServer server;
    // With an answer the limit is long, so a slow machine cannot turn it into a time-out; silence
    // gets a short one to end the wait soon.
    Settings::Override("versionCheck.timeoutSeconds", answer ? "30" : "0.05");
    StartSplashAsking(server);
    if (answer) EXPECT_THAT(server.Answer(answer), testing::StartsWith("GET /nandroid.json "));
    if (error) ExpectError(error);

    EXPECT_EQ(AwaitResult(), result);
    // Where no toast is due, this looks for the words that both toasts begin with and expects not
    // to find them.
    EXPECT_EQ(StandInShows(toast ? toast : "Network error"), toast != nullptr);
    EXPECT_TRUE(GameLoads());
  }
}

TEST_F(LoadingManagerTest, OutdatedVersionStaysOnTheSplashAndIsSentToTheStore) {
  ExpectError("not a avaiable version");
  const LoopbackServer server;
  StartSplashAsking(server);
  server.Answer(outdated);
  EXPECT_EQ(AwaitResult(), Result::UpdateRequire);
  EXPECT_FALSE(GameLoads());

  // Confirm does two things: it opens the store page and asks the application to quit.
  TapStandIn("Confirm");
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_THAT(TakeCalls(), testing::Contains(testing::HasSubstr("market://details?id=")));
}

TEST_F(LoadingManagerTest, AnswerDuringTheLogoHoldsTheLoading) {
  ExpectError("not a avaiable version");
  const LoopbackServer server;
  // Long enough that the request is still open when the test gets round to answering.
  Settings::Override("versionCheck.timeoutSeconds", "600");
  StartSplashAsking(server);
  RunSeconds(0.6f);  // the logo is still playing
  server.Answer(outdated);
  EXPECT_EQ(AwaitResult(), Result::UpdateRequire);
  EXPECT_FALSE(GameLoads());
}

TEST_F(LoadingManagerTest, LateAnswerDoesNotHoldTheLoading) {
  ExpectError("not a avaiable version");
  const LoopbackServer server;
  Settings::Override("versionCheck.timeoutSeconds", "600");
  StartSplashAsking(server);
  // The game loads while the request is unanswered. The late answer still brings up the notice,
  // but can no longer hold anything.
  EXPECT_TRUE(GameLoads());
  server.Answer(outdated);
  AwaitResult();
  EXPECT_TRUE(StandInShows("A new version is out"));
}

}  // namespace
}  // namespace lf
