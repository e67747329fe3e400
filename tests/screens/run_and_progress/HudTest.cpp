/*
 * Plays runs in a booted game and checks what the heads-up display makes of them. A test starts a
 * run, pushes a state into the game controller, the hero or a station, lets frames or seconds
 * pass, and reads the widgets. Several tests pause the run first, so that its figures hold still
 * while the widgets go on animating. Others stop the world's movement and place a monster by hand,
 * to compare its bar with the display on the screen. Offers to continue report into a list kept by
 * the fixture.
 */
#include <gmock/gmock.h>

#include <map>

#include "app/ApplicationController.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/prizes/PrizeManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "persistence/GameDataManager.h"
#include "progression/characters/CharacterManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/MonsterBase.h"
#include "run/objects/StageObjectEnum.h"
#include "run/visuals/SpriteHPBar.h"
#include "screens/run_and_progress/hud/HeroGauges.h"
#include "screens/run_and_progress/hud/RunCounters.h"
#include "screens/run_and_progress/hud/UI_ContinueDialog.h"
#include "screens/run_and_progress/hud/UI_FightingTimer.h"
#include "screens/run_and_progress/hud/UI_GamePlayInfoOwnedItemList.h"
#include "screens/run_and_progress/hud/UI_StageProgressViewBar.h"
#include "screens/run_and_progress/hud/UI_StepAsideForBlessingCards.h"
#include "screens/run_and_progress/hud/UI_TipsDialog.h"
#include "screens/run_and_progress/hud/Vignettes.h"
#include "screens/store_and_rewards/navigation/UI_CurrencyGroupBar.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "stage/stations/OwnedItems.h"
#include "stage/stations/PowerUpController.h"
#include "support/GameTest.h"
#include "view/ViewController.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

using testing::ElementsAre;

class HudTest : public GameTest {
 protected:
  static GamePlayController& Game() { return GamePlayController::Instance(); }
  static bool IsUp(const char* overlay) { return ViewController::Instance().IsOverPageLive(overlay); }
  template <class T>
  static T& Find() {
    return *Ref(Scenes::FindComponent<T>());
  }

  // Waits for the hero's health as well as for the page, since the hero can be there before its
  // health is. An ASSERT that fails in here ends only this helper, and the test's body goes on.
  void StartRun(int passedChapters = 0) {
    Boot(passedChapters);
    ApplicationController::Instance().StartGame();
    ASSERT_TRUE(Reaches("Play"));
    ASSERT_TRUE(RunUntil([] { return Game().hero && Game().hero->GetHp() > 0.f; }));
    RunFrames(2);
  }

  // The share is of full health, not of what is left, so calls do not add up: 0.3 followed by 0.35
  // is a small heal. The hurt checks reckon with the fading that happens during the frame run
  // here.
  void SetHpShare(float share) {
    Game().hero->SetCurrentHp(Game().hero->GetHp() * share);
    RunFrames();
  }

  // The callback captures the fixture and is owned forever, so the fixture must outlive the
  // dialog. The dialog is looked up only after a few frames, once it has come up.
  UI_ContinueDialog& OfferContinue() {
    Game().OnEnterPause();
    UI_ContinueDialog::Show({Owner::Forever(), [this](bool goesOn) { answers.push_back(goesOn); }});
    RunFrames(3);
    return Find<UI_ContinueDialog>();
  }

  // One entry for each call of the callback, true for going on. Comparing the whole list therefore
  // also proves that an offer was answered just once.
  std::vector<bool> answers;
};

TEST_F(HudTest, CountersShowTheRun) {
  StartRun();
  // Paused, so that the run does not move the coins and the time set below.
  Game().OnEnterPause();
  Game().coinInGameplay = 12345.7f;
  Game().UpdateGamePlayFightingTime(75.5f);
  RunSeconds(0.5f);
  // The fraction is cut off, not rounded: 12345.7 coins read as 12,345.
  EXPECT_TRUE(Shows("12,345"));
  EXPECT_TRUE(Shows("01:15.500"));
  EXPECT_EQ(Find<UI_FightingTimer>().text->GetColor(), Color::White());
  // The timer is white at 75.5 seconds and has lost its green at 30, so the warning colour sets in
  // somewhere between the two.
  Game().UpdateGamePlayFightingTime(30.f);
  EXPECT_EQ(Find<UI_FightingTimer>().text->GetColor().g, 0.f);
  Game().HideGamePlayFightingTime();
  EXPECT_FALSE(Shows("00:30"));
}

// A run's first frames come before the hero has its health: the bar says no "0 / 0", and the health that the run
// starts with is no heal to flash. Also in a later run, after a bar that saw the last one's hero hurt.
TEST_F(HudTest, ARunStartsWithNeitherAnEmptyHealthNorAHealFlash) {
  Boot();
  for (int run = 0; run < 2; ++run) {
    bool saidNoHealth = false;
    float widestHeal = 0.f;
    // Called on every frame and only adds to the two findings, because a wrong text or flash that
    // lasts a single frame would be gone by the time of a later check. Frames without an active
    // bar are passed over.
    const auto watch = [&] {
      const auto* bar = Scenes::FindComponent<UI_PlayerHpSliderBinder>();
      if (!bar || !bar->IsActiveAndEnabled()) return;
      saidNoHealth |= bar->valueText->GetText() == "0 / 0" || bar->targetSlider->NormalizedValue() < 1.f;
      widestHeal = std::max(widestHeal, bar->barFlashHeal->GetRect().Size().x);
    };
    ApplicationController::Instance().StartGame();
    ASSERT_TRUE(RunUntil([&] {
      watch();
      return Game().hero && Game().hero->GetHp() > 0.f;
    }));
    // The condition is never true, so RunUntil gives up after a second and returns false, as
    // expected. Its purpose is to keep watching after the health has arrived, when a heal flash
    // would appear.
    EXPECT_FALSE(RunUntil([&] { return watch(), false; }, 1.f));
    EXPECT_FALSE(saidNoHealth) << "run " << run;
    EXPECT_EQ(widestHeal, 0.f) << "run " << run;
    EXPECT_EQ(Find<UI_PlayerHpSliderBinder>().valueText->GetText(),
              Format("{0} / {0}", RoundToInt(Game().hero->GetHp())));

    // Leaves the bar at 0.4 before the reload. If the next run started from that old value,
    // filling up to full health would flash as a heal.
    SetHpShare(0.4f);
    ApplicationController::ReloadGame();
    AwaitHome();
  }
}

// A guardian rises into the field from below the screen with its bar shown: the bar stays out of sight while it would
// lie on the hero's at the screen's foot, and shows once it is clear of it.
TEST_F(HudTest, AMonstersBarStaysClearOfTheHerosAtTheFootOfTheScreen) {
  StartRun();
  // With the world standing still, only the test moves the monster.
  StageObjectMovement::SetWorldSpeedScale(0.f);
  auto& monster = dynamic_cast<MonsterBase&>(*Game().SpawnStageObject(StageObjectEnum::E000, {0.f, -8.f, 0.f}));
  monster.spriteHPBar->SetIsShow(true);
  const auto& hud = Find<UI_PlayerHpSliderBinder>();
  // The upper edge of the number or of the slider, whichever is higher. It is compared with a
  // screen point below, so the bounds have to be in the same units as the screen.
  const float hudTop =
      std::max(hud.valueText->GetRect().WorldBounds().Max().y, hud.targetSlider->GetRect().WorldBounds().Max().y);
  int hidden = 0;
  int shown = 0;
  // Rises through 48 positions, from -8 to -2.125. The step of 0.125 is exact in binary, so no
  // rounding error builds up on the way.
  for (float y = -8.f; y < -2.f; y += 0.125f) {
    monster.GetTransform().SetPosition({0.f, y, 0.f});
    RunFrames(2);
    if (!monster.spriteHPBar->isShow()) {
      ++hidden;
      continue;
    }
    ++shown;
    const Vec3 bar = monster.spriteHPBar->root->GetTransform().Position();
    EXPECT_GT(Camera::Main()->WorldToScreenPoint(bar).y, hudTop) << "at " << y;
  }
  // Both must have happened: a bar that was hidden throughout would pass the loop without a single
  // comparison.
  EXPECT_GT(hidden, 0);
  EXPECT_GT(shown, 0);
}

// A guardian's long bar over a monster at either side of the field would run past the screen's edge, hiding the end
// that tells how little health is left: it slides in whole, and back over its monster once that is clear of the side.
TEST_F(HudTest, AMonstersLongBarStaysWholeOnTheScreenAtTheFieldsSides) {
  StartRun();
  StageObjectMovement::SetWorldSpeedScale(0.f);
  auto& monster = dynamic_cast<MonsterBase&>(*Game().SpawnStageObject(StageObjectEnum::E000, {0.f, -4.f, 0.f}));
  monster.spriteHPBar->SetIsShow(true);
  monster.spriteHPBar->SetBarLengthRatio(5.f);
  const Transform& bar = monster.spriteHPBar->root->GetTransform();
  const Transform& holder = monster.spriteHPBar->GetTransform();
  // As it is drawn: upright, its sprites 4 of its units long.
  const auto ends = [&bar] {
    const Vec3 half(2.f * bar.Scale().x, 0.f, 0.f);
    return std::pair(Camera::Main()->WorldToViewportPoint(bar.Position() - half).x,
                     Camera::Main()->WorldToViewportPoint(bar.Position() + half).x);
  };
  // The camera's swing at the run's start is over.
  ASSERT_FALSE(RunUntil([] { return false; }, 2.f));
  // The middle comes last, so that the bar has to give up the shift it took at the sides.
  for (const float x : {-GamePlayController::GameSize().x, GamePlayController::GameSize().x, 0.f}) {
    monster.GetTransform().SetPosition({x, -4.f, 0.f});
    RunFrames(2);
    const auto [left, right] = ends();
    EXPECT_GE(left, 0.f) << "at " << x;
    EXPECT_LE(right, 1.f) << "at " << x;
    // The holder is the place where the bar hangs when nothing pushes it aside.
    if (x == 0.f) EXPECT_NEAR(bar.Position().x, holder.Position().x, 1e-4f);
  }
}

// The skill button stands up beside the hero's bar, higher than it: a bar that rises past it waits out of sight too,
// while one at the same height on the other side shows.
TEST_F(HudTest, AMonstersBarStaysClearOfTheSkillButton) {
  // Boots by hand instead of through StartRun, since the character has to be chosen and its data
  // applied before the run starts.
  Boot(13);
  // A hero with a skill of its own.
  GameDataManager::ForceSetCharacterLevel("C00", 2);
  CharacterManager::Instance().currentCharacterID = "C00";
  CharacterManager::Instance().ApplyCharacterData();
  ApplicationController::Instance().StartGame();
  ASSERT_TRUE(Reaches("Play"));
  const std::optional<Rect> button = Game().SkillButtonOnScreen();
  ASSERT_TRUE(button);
  StageObjectMovement::SetWorldSpeedScale(0.f);
  // A wait of two seconds, written as a condition that is never met.
  ASSERT_FALSE(RunUntil([] { return false; }, 2.f));
  auto& monster = dynamic_cast<MonsterBase&>(*Game().SpawnStageObject(StageObjectEnum::E000, {0.f, -4.f, 0.f}));
  monster.spriteHPBar->SetIsShow(true);
  const Camera& camera = *Camera::Main();
  // The bar's distance from the camera, needed to turn a screen point back into a world point on
  // the bar's own plane.
  const float depth = camera.WorldToScreenPoint(monster.spriteHPBar->root->GetTransform().Position()).z;
  // Below the button's top and above the hero's bar.
  const Vec2 besideTop(button->Center().x, button->Max().y - 0.1f * button->size.y);
  // Keeps the chosen height well above the hero's bar, so that only the button can be the reason
  // for hiding.
  ASSERT_GT(besideTop.y, UI_PlayerHpSliderBinder::TopOnScreen().value() + 20.f);
  const Vec3 atButton = camera.ScreenToWorldPoint(Vec3(besideTop, depth));
  // It is the bar that has to land on the chosen point, not the monster's body, so the offset
  // between them is taken off the target. Depth is left as it was.
  const Vec3 barOffset = monster.spriteHPBar->root->GetTransform().Position() - monster.GetTransform().Position();
  for (const bool isBesideIt : {true, false}) {
    // Mirroring x gives the same height on the far side, with no button there.
    const float x = isBesideIt ? atButton.x : -atButton.x;
    monster.GetTransform().SetPosition(Vec3(x, atButton.y, monster.GetTransform().Position().z) -
                                       Vec3(barOffset.x, barOffset.y, 0.f));
    RunFrames(2);
    EXPECT_EQ(monster.spriteHPBar->isShow(), !isBesideIt) << (isBesideIt ? "beside the button" : "across the field");
  }
}

TEST_F(HudTest, HitsFlashAndNearDeathEmptiesTheBar) {
  StartRun();
  Game().OnEnterPause();
  const auto& bar = Find<UI_PlayerHpSliderBinder>();
  const Image& hurt = *Find<UI_HurtHPWarning>().lowHPVignetting;
  EXPECT_EQ(hurt.Alpha(), 0.f);

  RunSeconds(3.f);
  SetHpShare(0.3f);
  // A loss of 0.7 flashes at 0.389 and fades to nine tenths with each sixtieth of a second. At 60
  // frames a second, the one frame already passed would leave about 0.35.
  EXPECT_NEAR(hurt.Alpha(), 0.389f * std::pow(0.9f, 60.f * Time::Delta()), 0.002f);
  // Seconds of fading before the hit have taken the image's colour to black; the flash is still the page's red.
  EXPECT_GT(hurt.GetColor().r, 0.8f);
  EXPECT_LT(hurt.GetColor().g, 0.2f);
  // The damage flash covers the part just lost: 1 - 0.3 = 0.7 of the slider's width.
  EXPECT_NEAR(bar.barFlashDamage->GetRect().Size().x / bar.targetSlider->GetRect().Size().x, 0.7f, 0.01f);
  RunSeconds(3.f);
  EXPECT_EQ(bar.barFlashDamage->GetRect().Size().x, 0.f);
  SetHpShare(0.35f);
  EXPECT_FALSE(hurt.IsEnabled()) << "a heal is no hit";
  // Raised first, so that the next step is a hit of 0.3. That is light enough to start at only
  // 0.05, against 0.389 for the loss of 0.7.
  SetHpShare(0.9f);
  SetHpShare(0.6f);
  EXPECT_NEAR(hurt.Alpha(), 0.05f * std::pow(0.9f, 60.f * Time::Delta()), 0.002f) << "a light hit is faint";
  EXPECT_GT(hurt.GetColor().r, 0.8f) << "and red again, after the fade";

  Game().hero->SetCurrentHp(1.f);
  RunSeconds(1.f);
  // One point of health left counts as an empty bar, though the text still names it.
  EXPECT_EQ(bar.targetSlider->Value(), 0.f);
  EXPECT_TRUE(bar.valueText->GetText().starts_with("1 / "));
  EXPECT_GT(Find<UI_LowHPWarning>().lowHPVignetting->Alpha(), 0.5f);
}

TEST_F(HudTest, AnEnergyGainFlashesByAtMostWhatWasHeld) {
  StartRun();
  const auto& gauge = Find<UI_PlayerEnergySliderBinder>();
  const auto flashAfterGain = [&](float gain) {
    Game().hero->AddJumpingEnergy(gain);
    RunFrames();
    return gauge.barFlashIncrease->GetRect().Size().x / gauge.barSize.x;
  };
  // Nothing was held before the first gain, so nothing flashes. The second gain of 0.3 finds 0.2
  // held and flashes by 0.2, the smaller of the two.
  EXPECT_EQ(flashAfterGain(0.2f), 0.f);
  EXPECT_NEAR(flashAfterGain(0.3f), 0.2f, 0.01f);
  EXPECT_EQ(gauge.hintEnergyFlashBar->GetColor(), Color::Black());
  // Called for its effect only. The hint bar, black until now, must light up after this gain.
  flashAfterGain(1.f);
  EXPECT_GT(gauge.hintEnergyFlashBar->GetColor().r, 0.9f);
}

TEST_F(HudTest, AutoIsOfferedOnlyAfterTheTutorial) {
  StartRun();
  EXPECT_FALSE(Shows("AUTO"));
  Restart();
  StartRun(3);
  Tap("BtnAuto");
  EXPECT_TRUE(Game().hero->isAuto);
  Tap("BtnAuto");
  EXPECT_FALSE(Game().hero->isAuto);
  // Switching on and switching off each count.
  EXPECT_EQ(Game().autoBtnSwitchTimes, 2);
}

TEST_F(HudTest, EachButtonOpensItsTabAndGivingUpAsksFirst) {
  StartRun();
  Tap("BtnMap");
  ASSERT_TRUE(Reaches("PauseMenu"));
  // Each button is checked for its own tab and for the absence of the other one, as both open the
  // same menu.
  EXPECT_TRUE(Shows("Blessings"));
  EXPECT_FALSE(Shows("Drag sideways"));
  Tap("BtnResume");
  Settle();
  EXPECT_FALSE(Game().isPause);

  Tap("BtnPause");
  ASSERT_TRUE(Reaches("PauseMenu"));
  EXPECT_TRUE(Shows("Drag sideways"));
  EXPECT_FALSE(Shows("Blessings"));
  Tap("BtnGiveUp");
  TapText("Cancel");
  Settle();
  // Cancelling goes back to the pause menu and not into the run, so the game has to be paused
  // still.
  EXPECT_TRUE(Game().isPause && IsUp("PauseMenu"));
  Tap("BtnGiveUp");
  TapText("Confirm");
  AwaitHome();
  EXPECT_FALSE(Game().isGaming || IsUp("PauseMenu"));
}

TEST_F(HudTest, TheBackKeyClosesAMenuThatIsStillOpening) {
  StartRun();
  PressBack();
  // Two frames leave the menu in the middle of opening. If the second press were lost, the menu
  // would stay up and the run paused.
  RunFrames(2);
  PressBack();
  Settle();
  EXPECT_FALSE(Game().isPause || IsUp("PauseMenu"));
}

TEST_F(HudTest, ThePlainPausePageHoldsTheRunUntilItIsLeft) {
  StartRun();
  // Called directly, because the buttons of the display open the PauseMenu overlay, while this
  // leads to a page of its own.
  UIManager::Instance().OnPauseButton();
  ASSERT_TRUE(Reaches("PlayPause"));
  EXPECT_TRUE(Game().isPause);
  Tap("BtnResume");
  ASSERT_TRUE(Reaches("Play"));
  EXPECT_FALSE(Game().isPause);
}

TEST_F(HudTest, BlessingsFillRowsOfFourAndThreeAndTellWhatTheyDo) {
  StartRun();
  Tap("BtnMap");
  ASSERT_TRUE(Reaches("PauseMenu"));
  auto& list = Find<UI_GamePlayInfoOwnedItemList>();
  std::vector<OwnedItem> items(10, {Sprite::Load("icons/sword"), "Hits harder"});
  // Hides one of the ten, which leaves nine: rows of 4, 3 and 2.
  items[2].hideInOwnedList = true;
  // The icons in each row that is switched on.
  const auto shownRows = [this, &list](const std::vector<OwnedItem>& blessings) {
    list.RemoveItems();
    list.CreateMeditationItems(blessings);
    RunFrames(5);
    std::vector<int> rows;
    for (const SceneObject* row : list.meditationContainer->Children()) {
      if (row->IsActiveSelf()) rows.push_back(row->ChildCount());
    }
    return rows;
  };
  EXPECT_THAT(shownRows(items), ElementsAre(4, 3, 2));
  Tap("item_icon/Button");
  EXPECT_TRUE(RunUntil([] { return Shows("Hits harder"); }, 1.f));

  for (OwnedItem& item : items) item.hideInOwnedList = true;
  EXPECT_THAT(shownRows(items), ElementsAre(0)) << "the first row stays, empty";
  EXPECT_THAT(shownRows({}), ElementsAre(0)) << "no blessing changes no row";
  // Seven fill two rows exactly, and no empty third one may appear.
  EXPECT_THAT(shownRows(std::vector<OwnedItem>(7, {Sprite::Load("icons/sword"), "Hits harder"})), ElementsAre(4, 3));
}

// A chest opened in a run shows the account's balances for a while: they must not hide the run's own coins or its
// buttons, nor pass for the run's figure.
TEST_F(HudTest, TheBalancesShownInARunLieClearOfItsCountersAndButtons) {
  StartRun(3);
  SceneObject& stageBar = Find<UI_StageProgressViewBar>().Object();
  // Looked up once, while the run's page is up; these pointers are used only before the run is
  // given up.
  const std::map<std::string, const SceneObject*> hud = {{"pause", Scenes::FindObject("BtnPause")},
                                                         {"coins", Find<UI_InGameTextViewBar>().Object().Find("Pill")},
                                                         {"road", stageBar.Find("BtnMap")},
                                                         {"stage", stageBar.Find("StageName")},
                                                         {"time", &Find<UI_FightingTimer>().text->Object()}};
  const auto& balances = *ViewController::Instance().GetInjectionInstance<UI_CurrencyGroupBar>();
  // Puts the timer's text on the screen, so that its bounds have a real extent to be covered.
  Game().UpdateGamePlayFightingTime(75.f);
  RewardViewManager::Instance().ShowSimpleGetReward(PrizeResult(CurrencyType::Coin, 300), Vec3(0.f));
  ASSERT_TRUE(Reaches("CurrencyBar"));
  RunFrames(10);
  for (const char* mine : {"Coins/Pill", "Gems/Pill"}) {
    const Rect shown = Ref(balances.Object().Find(mine))->GetRect().WorldBounds();
    for (const auto& [name, part] : hud) {
      EXPECT_FALSE(shown.Overlaps(Ref(part)->GetRect().WorldBounds())) << mine << " covers the run's " << name;
    }
  }
  EXPECT_FALSE(balances.Object().Find("BtnCurrencyList")->IsActive());

  // The balances must leave by themselves within four seconds, or they would still be up when the
  // pause button is tapped.
  RunSeconds(4.f);
  ASSERT_FALSE(IsUp("CurrencyBar"));
  Tap("BtnPause");
  Tap("BtnGiveUp");
  TapText("Confirm");
  AwaitHome();
  Settle();
  // The same bar is shown again at home. The shift it took during the run has to be undone, and
  // the button that was hidden then has to be back.
  UIManager::ShowOverlay(ViewPages::CurrencyBar);
  ASSERT_TRUE(Reaches("CurrencyBar"));
  EXPECT_EQ(balances.GetRect().AnchoredPosition(), Vec2(0.f)) << "at home the bars stand over the home's own";
  EXPECT_TRUE(balances.Object().Find("BtnCurrencyList")->IsActive());
}

TEST_F(HudTest, TheHpBarAndTheSkillButtonStepAsideWhileBlessingCardsRiseThroughThem) {
  StartRun();
  // As for a hero with a skill.
  ViewController::Instance()
      .GetViewPageElementComponentByName<ReferenceLinker>(ViewPages::Play, "BtnHeroSkill")
      ->Require("Root")
      .SetActive(true);
  // Both groups are held by reference and read again after each change of the station.
  const CanvasGroup& bar = *Find<UI_PlayerHpSliderBinder>().barCanvasGroup;
  const CanvasGroup& skill = *Find<UI_StepAsideForBlessingCards>().group;
  PowerUpController& station = PowerUpController::Instance();
  station.SetInStation(true);
  RunSeconds(0.5f);
  EXPECT_EQ(bar.alpha, 0.f);
  EXPECT_EQ(skill.alpha, 0.f);
  EXPECT_FALSE(skill.blocksRaycasts) << "a card under the button must still take its tap";
  // Leaving the station must restore the taps as well as the sight of the button; a group that is
  // visible but lets taps through would leave the skill unusable.
  station.SetInStation(false);
  RunSeconds(1.f);
  EXPECT_EQ(bar.alpha, 1.f);
  EXPECT_EQ(skill.alpha, 1.f);
  EXPECT_TRUE(skill.blocksRaycasts);
}

TEST_F(HudTest, AnUnansweredOfferRunsOut) {
  StartRun();
  const UI_ContinueDialog& dialog = OfferContinue();
  // This test adds no gems, so paying is not possible from the start.
  EXPECT_FALSE(dialog.iapBtn->IsInteractableSelf());
  // The cancel button is still locked after 2.7 seconds and open after 15.7, when no answer has
  // been given yet. By 16.7 seconds the offer has closed itself and answered false.
  RunSeconds(2.7f);
  EXPECT_FALSE(dialog.cancelBtn->IsInteractableSelf());
  RunSeconds(13.f);
  EXPECT_TRUE(dialog.cancelBtn->IsInteractableSelf());
  EXPECT_TRUE(answers.empty());
  RunSeconds(1.f);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_FALSE(IsUp("Continue"));
}

TEST_F(HudTest, TwoEarlyPressesPayOnceAndCloseTheOffer) {
  StartRun();
  CurrencyManager& ledger = CurrencyManager::Instance();
  ledger.AddCurrency(CurrencyType::IAP, 500, "Test");
  // Read after the gift, so that the price is measured against whatever the account holds.
  const int gems = ledger.GetCurrency(CurrencyType::IAP)->amount;
  const UI_ContinueDialog& dialog = OfferContinue();
  // Invoked directly, twice within one frame, which goes round the button's own lock and leaves
  // the dialog to refuse the second payment.
  dialog.iapBtn->onClick.Invoke();
  dialog.iapBtn->onClick.Invoke();
  // Longer than the offer lasts, so a countdown still running after the payment would add a second
  // answer.
  RunSeconds(20.f);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(ledger.GetCurrency(CurrencyType::IAP)->amount, gems - 100);
  EXPECT_FALSE(IsUp("Continue"));
}

TEST_F(HudTest, TheCountdownWaitsForAnAdvertisement) {
  StartRun();
  const Text& seconds = OfferContinue().timeText->Object().RequireComponent<Text>();
  RunSeconds(5.2f);
  Tap("BtnAd");
  RunSeconds(2.f);
  // Skipping earns no answer and the offer stays. Of the 8.2 seconds passed by the next check only
  // 6.2 count, as the two spent on the advertisement are left out; a countdown that ran on would
  // be below 9.
  TapStandIn("Skip");
  RunSeconds(1.f);
  EXPECT_EQ(seconds.GetText(), "9");
  EXPECT_TRUE(answers.empty());

  Tap("BtnAd");
  // More than the whole offer lasts, so without the hold it would have run out before the
  // advertisement finished.
  RunSeconds(20.f);
  TapStandIn("Finish");
  RunSeconds(2.f);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(HudTest, TipsCanBeSilencedOnlyAfterTheFifthChapterOfTheGardens) {
  // The returned handle tells whether the tips are still up: the routine runs while the box is
  // open and is done once it has been closed.
  const auto showTips = [] { return StartRoutineFor(Owner::Forever(), UI_TipsDialog::Show()); };
  Boot(3);
  const RoutineHandle tips = showTips();
  ASSERT_TRUE(Reaches("TipsBox"));
  EXPECT_FALSE(Shows("remind me"));
  EXPECT_TRUE(tips.IsRunning());
  Tap("Panel/Close");
  Settle();
  EXPECT_TRUE(tips.IsDone());

  Restart();
  Boot(8);
  showTips();
  ASSERT_TRUE(Reaches("TipsBox"));
  Tap("NeverRemind/Toggle");
  Tap("Panel/Close");
  Settle();
  // With the reminder silenced the routine ends at once, without opening a box.
  EXPECT_TRUE(showTips().IsDone());
}

}  // namespace
}  // namespace lf
