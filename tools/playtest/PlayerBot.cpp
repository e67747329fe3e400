/*
 * Plays the game through its controls as a patient player would: it dives, collects rewards and
 * spends them on upgrades. GoHome ties the rest together, as it closes what is open, plays any run
 * that is going and returns once the home page stays quiet. A dive is therefore a few taps
 * followed by GoHome, which hands over to PlayRun, and that adds a record to runs. Most errands
 * end with GoHome too, so that the next can look for its button on the home page.
 */
#include "playtest/PlayerBot.h"

#include "app/ApplicationController.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "persistence/GameDataManager.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/Settle.h"
#include "playtest/Sight.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"
#include "progression/stones/StoneSystem.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/objects/MonsterBase.h"
#include "view/ViewController.h"

namespace lf {
namespace {

constexpr float kGlanceSeconds = 0.5f;
constexpr float kSecondsAfterTap = 0.8f;
// A page is taken for quiet when nothing has come up on it for so many glances.
constexpr int kQuietGlances = 4;
// At half a second a glance this is at least 600 seconds of the game before a loop gives up.
constexpr int kMaxGlances = 1200;
constexpr int kMaxTaps = 30;
constexpr int kChestSlots = 3;
constexpr const char* kTutorialStep = "Guide/Next";

bool CanTap(std::string_view control) { return !TappableControls(control).empty(); }
bool IsRunGoing() { return GamePlayController::Instance().isGaming; }
bool IsUp(const char* overlay) { return ViewController::Instance().IsOverPageLive(overlay); }
const std::string& HeroId() { return CharacterManager::Instance().currentCharacterID; }

// Only living monsters count, and only those whose y lies above minus the height of the game's
// area.
bool IsMonsterInSight() {
  return std::ranges::any_of(StageObject::GetAllStageObject(), [](StageObject* object) {
    return object->IsAlive() && dynamic_cast<MonsterBase*>(object) &&
           object->GetTransform().Position().y > -GamePlayController::GameSize().y;
  });
}

// What is worth letting go of the hero for, or null.
const char* UrgentControl() {
  if (CanTap(kTutorialStep)) return kTutorialStep;
  const GamePlayController& run = GamePlayController::Instance();
  if (run.isContinueing && CanTap("BtnGiveUp")) return "BtnGiveUp";
  // The skill waits for full power and for a monster to use it on.
  return run.skillPowerInGameplay >= 1.f && IsMonsterInSight() && CanTap("BtnSkill") ? "BtnSkill" : nullptr;
}

}  // namespace

// False means that nothing was tapped and no time has passed. Of several matches only the first is
// tapped.
bool PlayerBot::TryTap(std::string_view control) {
  const std::vector<Control> found = TappableControls(control);
  if (found.empty()) return false;
  game.Tap(found.front().point);
  game.RunSeconds(kSecondsAfterTap);
  return true;
}

void PlayerBot::Tap(std::string_view control) {
  // The tap happens inside the condition, so the first moment the control can be tapped also ends
  // the wait.
  game.RunUntil([&] { return TryTap(control); }, 10.f, Format("tapping {}", control));
}

// Opens a page, and hears the tutorial's greeting there.
bool PlayerBot::Visit(std::string_view control) {
  if (!TryTap(control)) return false;
  // The page gets two seconds before each look, as a step may need time to appear or to follow the
  // last one.
  do game.RunSeconds(2.f);
  while (TryTap(kTutorialStep));
  return true;
}

void PlayerBot::DismissDialogs() {
  for (int glance = 0; ViewController::Instance().HasOverlayPageLive(); ++glance) {
    if (glance == kMaxGlances) Throw("the dialogs did not end");
    DismissDialog(game);
    game.RunSeconds(kGlanceSeconds);
  }
}

void PlayerBot::TapAll(std::string_view control) {
  // The ordinal moves on after each tap, so this relies on tapped controls keeping their place in
  // the count.
  for (int ordinal = 1; TryTap(Format("{}[{}]", control, ordinal)); ++ordinal) DismissDialogs();
}

void PlayerBot::GoHome() {
  game.RunUntil([] { return ApplicationController::Existing() && ApplicationController::Existing()->IsInit(); }, 60.f,
                "starting");
  // Only quiet glances in a row count: a dialog after three of them sets the count back to 0, and
  // four more are needed.
  for (int glance = 0, quiet = 0; quiet < kQuietGlances; ++glance) {
    if (glance == kMaxGlances) Throw("the way home was not found");
    game.RunSeconds(kGlanceSeconds);
    if (IsRunGoing()) PlayRun();
    const ViewController& pages = ViewController::Instance();
    const bool isHome = pages.currentViewPage->name == ViewPages::Welcome;
    // The order matters, as evaluation stops at the first that holds: while pages move nothing is
    // tapped, and a tutorial step goes before a dialog.
    const bool isBusy = !pages.IsStill() || TryTap(kTutorialStep) || DismissDialog(game) || !AreDialogsOver();
    if (!isBusy && !isHome && !TryTap("Back")) TryTap("NavHome");
    quiet = !isBusy && isHome && CanTap("BtnE") ? quiet + 1 : 0;
  }
}

void PlayerBot::PlayRun() {
  const ChapterManager& chapters = ChapterManager::Instance();
  Run run{chapters.currentChapter->GetID(), day, GameDataManager::GetCharacterRecord(HeroId()).level};
  const double start = Time::UnscaledNow();
  const std::string steer = "autoplay " + game.botStyle;
  RunLine(game, steer);
  for (int glance = 0; IsRunGoing(); ++glance) {
    if (glance == kMaxGlances) Throw("the run of {} did not end", run.chapterId);
    // Read afresh at each glance while the run goes on, so the last reading before its end
    // decides.
    run.isWon = !GamePlayController::Instance().isFailed;
    if (const char* control = UrgentControl()) {
      // There is a first control to take, as UrgentControl has just found it and no frame has run
      // since.
      const Vec2 point = TappableControls(control).front().point;
      RunLine(game, "autoplay off");
      game.Tap(point);
      RunLine(game, steer);
    }
    // Frame by frame, so that a dip in HP between two glances is not missed.
    for (const double end = Time::UnscaledNow() + kGlanceSeconds; Time::UnscaledNow() < end;) {
      game.RunFrame();
      WatchHp(run);
    }
  }
  RunLine(game, "autoplay off");
  // WatchHp passes over a hero without HP, so a lost run would otherwise keep its last positive
  // figure.
  if (!run.isWon) run.hpLeft = 0;
  run.seconds = static_cast<float>(Time::UnscaledNow() - start);
  runs.push_back(std::move(run));
}

void PlayerBot::WatchHp(Run& run) {
  const GamePlayController& playing = GamePlayController::Instance();
  const Hero* hero = playing.hero.Get();
  // Before its effects come the hero has no HP at all.
  if (!playing.isGaming || !hero || hero->GetHp() <= 0.f || hero->CurrentHp() <= 0.f) return;
  // Keeps the lowest percentage seen: after 0.37 gives 37, healing to 0.80 leaves it at 37.
  run.hpLeft = std::min(run.hpLeft, RoundToInt(100.f * hero->GetHpRatio()));
}

void PlayerBot::Dive() {
  Tap("BtnE");
  Tap("BtnGo");
  GoHome();
}

// Unlike Dive, this bears a confirmation that offers no BtnGo: it goes home all the same and
// returns false.
bool PlayerBot::TryDive() {
  Tap("BtnE");
  game.RunUntil([] { return IsUp(ViewPages::ConfirmFight) && ViewController::Instance().IsStill(); }, 10.f,
                "the fight's confirmation");
  const bool isOpen = TryTap("BtnGo");
  GoHome();
  return isOpen;
}

void PlayerBot::EnterEndlessTower() {
  Visit("NavEvents");
  // Visit's answer is not looked at, as this tap throws after ten seconds if the page did not
  // open.
  Tap(Format("{}/Enter", ChapterManager::endlessEventChapterId));
  Tap("BtnGo");
  GoHome();
}

// Whatever is not on offer is skipped, since each TryTap that finds nothing ends only its own
// chain.
void PlayerBot::Collect() {
  OpenChests();
  if (TryTap("BtnGenerator")) TryTap("BtnCollect");
  GoHome();
  if (Visit("BtnHeroRoad")) {
    game.RunSeconds(4.f);  // the fog may have to lift
    TapAll("BtnPrize");
  }
  GoHome();
  if (Visit("BtnMail") && TryTap("MailCard")) TryTap("BtnMessage");
  GoHome();
  ClaimMissions();
}

void PlayerBot::OpenChests() {
  for (int slot = kChestSlots; slot >= 1; --slot) {
    if (TryTap(Format("Slot{}/BtnChest", slot))) TryTap("BtnUnlock");
    GoHome();
  }
}

void PlayerBot::ClaimMissions() {
  if (!Visit("BtnMission")) return;
  for (const char* tab : {"TabDaily", "TabAchievements"}) {
    TryTap(tab);
    // The same name is tapped each time, so the limit of 30 a tab stops a button that never goes
    // away.
    for (int taps = 0; taps < kMaxTaps && TryTap("BtnClaim"); ++taps) {
      DismissDialogs();
      game.RunSeconds(2.f);
    }
  }
  GoHome();
}

void PlayerBot::Upgrade() {
  LevelHero();
  if (!Visit("NavGoddess")) return;
  InstallStones();
  LevelStones();
  GoHome();
}

void PlayerBot::LevelHero() {
  // Asked before the visit, so that the page is not opened for nothing.
  if (!GameDataManager::IsCharacterCanLevelUp(HeroId()) || !Visit("NavCharacter")) return;
  while (GameDataManager::IsCharacterCanLevelUp(HeroId())) {
    Tap("LevelUpButton");
    DismissDialogs();
  }
  GoHome();
}

// Whichever come first in the list: it does not compare them.
void PlayerBot::InstallStones() {
  while (StoneSystem::Instance().IsInstallAvaliable() && TryTap("Content/tile/Button")) {
    const bool isInstalled = TryTap("EquipBtn");
    DismissDialogs();
    // Without this the loop would pick the same first tile again and again.
    if (!isInstalled) return;
  }
}

// A level for each in turn, for as long as the dust lasts.
void PlayerBot::LevelStones() {
  // Each round offers one level to every slot, and the limit ends it even if the stones still
  // report that they can level up.
  for (int round = 0; round < kMaxTaps && StoneSystem::Instance().IsAnyInstalledStoneCanLevelUp(); ++round) {
    for (int slot = 1; TryTap(Format("stone/tile/Button[{}]", slot)); ++slot) {
      // The confirmation is tapped only when the level has brought up the rank page, and only then
      // are three more seconds waited.
      if (TryTap("LevelUpBtn") && IsUp(ViewPages::StoneRankUp) && TryTap("Confirm")) game.RunSeconds(3.f);
      DismissDialogs();
    }
  }
}

}  // namespace lf
