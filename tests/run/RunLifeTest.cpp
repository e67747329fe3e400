/*
 * Takes whole runs from start to home and checks what they leave behind: passed chapters, paid
 * coins, analytics and a clean state for the next run. The fixture boots the game, and the helpers
 * lead through a fall, the offer to continue and its purchase. ExpectSoundHomeAndNextRun checks
 * home and then starts another run, which it leaves going, so a caller that loops over it must not
 * start one itself. The interruption cases repeat this for a reload and for giving up.
 */
#include <gmock/gmock.h>

#include "app/tutorial/TutorialManager.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/app/Settings.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"
#include "run/camera/CameraController.h"
#include "stage/stations/MileStoneController.h"
#include "stage/stations/ShopController.h"
#include "support/RunTest.h"

namespace lf {
namespace {

using testing::Contains;
using testing::HasSubstr;

class RunLifeTest : public RunTest {
 protected:
  RunLifeTest() { Boot(); }

  static bool IsFirstChapterPassed() { return ChapterManager::Instance().IsChapterPassed("CH00_01"); }
  static int Coins() { return CurrencyManager::Instance().GetCurrency(CurrencyType::Coin)->amount; }

  // The gems are added before the fall so that the offer can be paid for. A failed ASSERT leaves
  // this helper only, and the calling test goes on.
  void FallUntilTheOffer() {
    CurrencyManager::Instance().AddCurrency(CurrencyType::IAP, 100, "Test");
    KillHero();
    ASSERT_TRUE(Reaches("Continue"));
  }

  void AcceptTheOffer() {
    Tap("BtnGems");
    ASSERT_TRUE(Controller().hasContinue);
  }

  void PlayToTheEnd(float frameSeconds) {
    StartRun();
    TheHero().SetAuto(true);
    // The limit of 300 game seconds ends the loop if a run hangs; at 30 frames per second that is
    // 9000 frames.
    for (float time = 0.f; time < 300.f && Controller().isGaming && !Controller().isFailed; time += frameSeconds) {
      engine->RunFrame(frameSeconds);
      // The run waits for the player at the chest choice and in the shop, so the loop has to
      // answer both or it would never reach the end.
      if (CurrentPage() == "ChooseChest") MileStoneController::Instance().Confirm();
      if (ShopController::Instance().isEnterEnd) ShopController::Instance().SetInStation(false);
    }
  }

  void ExpectSoundHomeAndNextRun() {
    // Gives the way home a second to finish before camera, time scale and hero are judged.
    RunSeconds(1.f);
    EXPECT_FALSE(Controller().hero);
    EXPECT_LT(Distance(CameraController::MainCamera().GetTransform().Position(), Vec3(0.f, 0.f, -10.f)), 1e-3f);
    EXPECT_EQ(CameraController::MainCamera().fieldOfView, 60.f);
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_FALSE(Controller().heroWakeUpGodMesh->IsEnabled());

    StartRun();
    EXPECT_TRUE(StageObject::IsAllStageObjectEmpty());
    // An empty field at the start shows that no object of the earlier run was carried over; then
    // something new has to appear within 20 seconds.
    ASSERT_TRUE(RunUntil([] { return !StageObject::IsAllStageObjectEmpty(); }, 20.f));
    const Transform& first = StageObject::GetAllStageObject().front()->GetTransform();
    const float y = first.Position().y;
    RunSeconds(0.2f);
    // A rising object shows that the world moves again and that no pause or zero speed was left
    // behind.
    EXPECT_GT(first.Position().y, y);
    EXPECT_FALSE(Controller().isFailed || Controller().isPause || Controller().isLockPauseButton);
    EXPECT_EQ(CurrentPage(), "Play");
  }
};

TEST_F(RunLifeTest, AChapterIsWonAtEitherFrameRateAndStaysPassed) {
  for (const float rate : {30.f, 60.f}) {
    PlayToTheEnd(1.f / rate);
    EXPECT_FALSE(Controller().isGaming || Controller().isFailed) << rate;
    AwaitHome();
  }
  EXPECT_THAT(TakeAnalytics(), Contains(HasSubstr("Win")));
  // The result has to come from the save, not from the memory of the runs above.
  Restart();
  Boot();
  EXPECT_TRUE(IsFirstChapterPassed());
  EXPECT_TRUE(TutorialManager::Instance().HasTutorialFlag(TutorialFlag::Chapter00_02Complete));
}

// However long the machine takes to load, as on a busy one.
TEST_F(RunLifeTest, TheSameSeedGivesTheSameRun) {
  const auto play = [this](const char* sleepSecondsInEachTurn) {
    Restart();
    // Set ahead of Boot so that the loading done there already sleeps for the given time.
    Settings::Override("loading.sleepSeconds", sleepSecondsInEachTurn);
    Boot();
    StartRun();
    TheHero().SetAuto(true);
    RunSeconds(15.f);
    // The next random draw is compared as well, because one draw too many or too few would show
    // there even if coins and position happened to agree.
    return std::tuple(Controller().coinInGameplay, TheHero().GetTransform().Position().x, Random::Stream().Next());
  };
  const auto first = play("0");
  // Without any coin the comparisons below could pass on runs in which nothing happened.
  EXPECT_GT(std::get<0>(first), 0.f);
  EXPECT_EQ(play("0"), first);
  EXPECT_EQ(play("0.01"), first);
}

TEST_F(RunLifeTest, OneContinueIsOfferedAndASecondFallEndsTheRun) {
  StartRun();
  RunSeconds(6.f);
  TheHero().GetTransform().SetPosition({1.f, 1.8f, 0.f});
  // FallUntilTheOffer kills once more, so a second blow right after the first must still end at
  // the offer.
  KillHero();
  FallUntilTheOffer();
  AcceptTheOffer();
  // The back button during the return must neither leave the run paused nor keep the pause button
  // locked.
  PressBack();
  ASSERT_TRUE(RunUntil([] { return !Controller().isPause; }));
  EXPECT_FALSE(Controller().isHeroDiedOrResurrectionAnimation || Controller().isLockPauseButton);
  EXPECT_EQ(TheHero().CurrentHp(), TheHero().GetHp());
  // The hero returns to the place of the fall, x 1, and not to the centre.
  EXPECT_NEAR(TheHero().GetTransform().Position().x, 1.f, 1e-3f);
  EXPECT_TRUE(Reaches("Play"));
  EXPECT_TRUE(TheHero().IsInvincible());
  // The second fall has to wait until the protection after the return has run out.
  ASSERT_TRUE(RunUntil([] { return !TheHero().IsInvincible(); }, 4.f));

  KillHero();
  // Home is reached without an answer to another offer, as the run's one continue is used up.
  AwaitHome();
  EXPECT_THAT(TakeAnalytics(), Contains(HasSubstr("GameOverWithoutContinue")));
  EXPECT_FALSE(IsFirstChapterPassed());
  EXPECT_FALSE(TutorialManager::Instance().HasTutorialFlag(TutorialFlag::Chapter00_01Complete));
  ExpectSoundHomeAndNextRun();
}

TEST_F(RunLifeTest, GivingUpKeepsTheCoinsAndLosesTheChest) {
  const int before = Coins();
  StartRun();
  Controller().GainCoin(120.4f);
  Controller().SetOwnedChest("Any");
  Controller().ExitGamePlay();
  AwaitHome();
  Controller().GiveCoin();
  // 120.4 is rounded up to 121. The sum is paid once, whether on the way home or by the call
  // above, and a further call finds nothing to pay.
  EXPECT_EQ(Coins(), before + 121);
  EXPECT_FALSE(Controller().GiveCoin());
  EXPECT_FALSE(WasLogged("ID=Any"));
}

TEST_F(RunLifeTest, TheSkillNeedsItsTalentAWaveAndAFullCharge) {
  StartRun();
  EXPECT_FALSE(Controller().isSkillBtnActive);
  Controller().ExitGamePlay();
  AwaitHome();

  CharacterManager::Instance().SetLevel("C00", 2);
  StartRun();
  Controller().AddSkillPower(1.f);
  Tap("BtnSkill");
  // A full charge is kept when the field holds nothing to use it on.
  EXPECT_EQ(Controller().skillPowerInGameplay, 1.f);

  ASSERT_TRUE(RunUntil([] { return !StageObject::IsAllStageObjectEmpty(); }));
  Controller().AddSkillPower(-0.5f);
  // Calling the method directly shows that it checks the charge itself and does not rely on the
  // button to refuse.
  Controller().UseProactiveSkill();
  EXPECT_EQ(Controller().skillPowerInGameplay, 0.5f);
  Controller().AddSkillPower(0.5f);
  Tap("BtnSkill");
  EXPECT_EQ(Controller().skillPowerInGameplay, 0.f);
}

// The parameter chooses the interruption: true reloads the game, false gives the run up.
class RunInterruptionTest : public RunLifeTest, public testing::WithParamInterface<bool> {};

TEST_P(RunInterruptionTest, LeavesTheNextRunSoundAtAnyMoment) {
  const auto continueFor = [this](float seconds) {
    FallUntilTheOffer();
    AcceptTheOffer();
    RunSeconds(seconds);
  };
  // Each entry brings a running game to one moment of a run; the times after the accepted offer
  // pick out the stages of the hero's return.
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"flying in", [] {}},
      {"in a hit's slow motion",
       [this] { ASSERT_TRUE(RunUntil([] { return TheHero().SetAuto(true), Time::Scale() < 1.f; })); }},
      {"in the frame of the fall", [] { KillHero(); }},
      {"gliding to the centre", [this] { KillHero(), RunSeconds(0.5f); }},
      {"blowing away", [this] { KillHero(), RunSeconds(2.f); }},
      {"at the offer", [this] { FallUntilTheOffer(); }},
      {"waking up", [&] { continueFor(1.f); }},
      {"flying back", [&] { continueFor(2.8f); }},
  };

  // Started once only: every later moment uses the run that ExpectSoundHomeAndNextRun left going,
  // so trouble from one interruption also shows in the next.
  StartRun();
  for (const auto& [name, reach] : moments) {
    SCOPED_TRACE(name);
    reach();
    if (GetParam()) {
      ApplicationController::ReloadGame();
    } else {
      Controller().ExitGamePlay();
    }
    AwaitHome();
    ExpectSoundHomeAndNextRun();
  }
}

INSTANTIATE_TEST_SUITE_P(, RunInterruptionTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Reload" : "GiveUp"; });

}  // namespace
}  // namespace lf
