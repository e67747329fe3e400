/*
 * Answers button clicks by name: a page's binding finds a described method, which looks at the run
 * or a progression system and then asks ViewController for a full page or Overlays for an overlay.
 * Nothing is remembered between calls, so handlers that depend on the run read its state afresh,
 * which matters because a button can still be pressed while its page is leaving. A screen is given
 * its data before it is shown. Init has to run for the hero's skill button to follow the Play
 * page.
 */
#include "view/kit/UIManager.h"

#include "app/tutorial/TutorialManager.h"
#include "effects/skill/ProactiveSkillController.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localization.h"
#include "platform/GameService.h"
#include "platform/Platform.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/stones/StoneSystem.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "screens/run_and_progress/home/UI_ConfirmFightWindow.h"
#include "screens/run_and_progress/hud/UI_PauseMenu.h"
#include "screens/run_and_progress/stations/UI_ChooseDirectionItemList.h"
#include "screens/run_and_progress/stones/GoddessController.h"
#include "screens/run_and_progress/stones/UI_GoddnessStone.h"
#include "screens/run_and_progress/stones/UI_StoneInfo.h"
#include "services/ServiceAPI.h"
#include "stage/stations/MonsterAltarController.h"
#include "view/Overlays.h"
#include "view/PageShortcuts.h"
#include "view/ViewController.h"
#include "view/kit/dialogs/UI_ConfimrBox.h"
#include "view/kit/dialogs/UI_MessageBubble.h"
#include "view/kit/toggles/UI_TabControl.h"

namespace lf {
namespace {

const RegisterTypes<UIManager> registered;

// Fetches a screen by its type from ViewController. OnPlayButton uses the result at once, so the
// screen must be available by then.
template <class T>
Ref<T> Injected() {
  return ViewController::Instance().GetInjectionInstance<T>();
}

// False from the moment that it is closed, though its buttons can be pressed until it has left.
bool IsPauseMenuOpen() {
  // Both conditions are needed: the run must be paused, and it must be this menu that is up, not
  // the plain pause page.
  return GamePlayController::Instance().isPause && ViewController::Instance().IsOverPageLive(ViewPages::PauseMenu);
}

}  // namespace

// The strings are the names that page bindings look up, so renaming one here breaks the pages that
// use it. A new handler cannot be bound until it is listed.
void UIManager::Describe(Type<UIManager>& t) {
  t.Method("OnWelcomeMenu", &UIManager::OnWelcomeMenu)
      .Method("OnPlayButton", &UIManager::OnPlayButton)
      .Method("OnLeaderboardBtnClick", &UIManager::OnLeaderboardBtnClick)
      .Method("OnChapterSelectBackClick", &UIManager::OnChapterSelectBackClick)
      .Method("OnStarDustBackClick", &UIManager::OnStarDustBackClick)
      .Method("OnWelcomeNodeMap", &UIManager::OnWelcomeNodeMap)
      .Method("OnWelcomeNodeInfo", &UIManager::OnWelcomeNodeInfo)
      .Method("OnPlayButtonEvent", &UIManager::OnPlayButtonEvent)
      .Method("OnStarDustClick", &UIManager::OnStarDustClick)
      .Method("OnMailClick", &UIManager::OnMailClick)
      .Method("OnSettingButton", &UIManager::OnSettingButton)
      .Method("OnLanguageButton", &UIManager::OnLanguageButton)
      .Method("OnMissionButton", &UIManager::OnMissionButton)
      .Method("OnBattlePassButton", &UIManager::OnBattlePassButton)
      .Method("OnCharacterCard", &UIManager::OnCharacterCard)
      .Method("NavSettingBtn", &UIManager::NavSettingBtn)
      .Method("ShowGetReward", &UIManager::ShowGetReward)
      .Method("ShowGetRewardResult", &UIManager::ShowGetRewardResult)
      .Method("OnDailyRewardButtonEvent", &UIManager::OnDailyRewardButtonEvent)
      .Method("OnCurrencyListOpenButton", &UIManager::OnCurrencyListOpenButton)
      .Method("OnCabinGeneratorUpgradeClick", &UIManager::OnCabinGeneratorUpgradeClick)
      .Method("OnCabinStoneNotOwendBackClick", &UIManager::OnCabinStoneNotOwendBackClick)
      .Method("OnCabinStoneInfoBackClick", &UIManager::OnCabinStoneInfoBackClick)
      .Method("OnCabinStoneAlreadyUpgradeBackClick", &UIManager::OnCabinStoneAlreadyUpgradeBackClick)
      .Method("OnPurchaseDiamondPackBoxBack", &UIManager::OnPurchaseDiamondPackBoxBack)
      .Method("OnUnlockerPackBackClick", &UIManager::OnUnlockerPackBackClick)
      .Method("OnDailyPackBackClick", &UIManager::OnDailyPackBackClick)
      .Method("OnStoneScrollViewBackClick", &UIManager::OnStoneScrollViewBackClick)
      .Method("OnCabinGeneratorUpgradeBackClick", &UIManager::OnCabinGeneratorUpgradeBackClick)
      .Method("OnCurrencyListLeaveButton", &UIManager::OnCurrencyListLeaveButton)
      .Method("OnCharacterTalentMenu", &UIManager::OnCharacterTalentMenu)
      .Method("OnCharacterTabSwitch", &UIManager::OnCharacterTabSwitch)
      .Method("OnCharacterScrollViewBackClick", &UIManager::OnCharacterScrollViewBackClick)
      .Method("OnCabinStoneAlreadyUpgradeGoInfoClick", &UIManager::OnCabinStoneAlreadyUpgradeGoInfoClick)
      .Method("OnClickMonsterAltarYesButton", &UIManager::OnClickMonsterAltarYesButton)
      .Method("OnClickMonsterAltarNoButton", &UIManager::OnClickMonsterAltarNoButton)
      .Method("OnClickChooseDirectionOKButton", &UIManager::OnClickChooseDirectionOKButton)
      .Method("OnEnterGamePlayInfoButton", &UIManager::OnEnterGamePlayInfoButton)
      .Method("OnExitGamePlayInfoButton", &UIManager::OnExitGamePlayInfoButton)
      .Method("OnGamePlayExitButton", &UIManager::OnGamePlayExitButton)
      .Method("OnPauseButton", &UIManager::OnPauseButton)
      .Method("OnPauseContinueButton", &UIManager::OnPauseContinueButton)
      .Method("OnClickProactiveSkill", &UIManager::OnClickProactiveSkill)
      .Method("OnUseHeroSkill", &UIManager::OnUseHeroSkill)
      .Method("OnClickGamePlayResultOKButton", &UIManager::OnClickGamePlayResultOKButton);
}

// Subscribes to the start of every full-page change. The subscription is tied to this object.
void UIManager::Init() {
  ViewController::Instance().OnViewPageChangeStart.Add(this,
                                                       [](const ViewController::ViewPageTrisitionEventArgs& args) {
                                                         // Looked up at each change, because there may be no
                                                         // hero, and a later run can have another one.
                                                         // Changes to pages other than Play are ignored.
                                                         const Ref<Hero> hero = GamePlayController::Instance().hero;
                                                         if (hero && args.viewPageWillShow->name == ViewPages::Play)
                                                           hero->SetSkillBtnActive();
                                                       });
}

// Decided anew on each call, so the home page changes as soon as the tutorial flag is set.
std::string UIManager::GetWelcomeByTutorial() {
  return TutorialManager::IsChpaterPassed(TutorialFlag::Chapter00_01Complete) ? ViewPages::Welcome
                                                                              : ViewPages::EmptyWelcome;
}

void UIManager::ShowPage(std::string_view page) {
  ViewController::FullPageChanger().SetPage(page).SetWaitPreviousPageFinish(true).Show();
}

void UIManager::ShowOverlay(std::string_view page) { Overlays::Show(page); }

void UIManager::LeaveOverlay(std::string_view page) { Overlays::Leave(page); }

// Chooses a chapter, makes it current and opens the fight confirmation for it. The control is used
// just to place the message bubble when there is nothing to offer.
void UIManager::OnPlayButton(Component& uiObject) {
  ChapterManager& chapters = ChapterManager::Instance();
  const auto offer = [&](const auto& chapter) {
    // An empty result ends here: the player sees a message, the log gets an error, and the current
    // chapter stays as it was.
    if (!chapter) {
      UI_MessageBubble::Show(Localization::Translate("AllMainChapterComplete"), uiObject.GetRect());
      return Log::Error("No avaliable chapter found");
    }
    // The chapter is made current and its ID handed to the window first, so that the overlay opens
    // on the right chapter.
    chapters.SetChapter(chapter);
    Injected<UI_ConfirmFightWindow>()->SetChapterId(chapter->GetID());
    ShowOverlay(ViewPages::ConfirmFight);
  };
  // The endless event chapter takes the place of the main one once the final event chapter is due.
  // Both go through the same check for an empty result.
  if (chapters.IsShowFinalEventChapter())
    offer(chapters.GetEventChapter(ChapterManager::endlessEventChapterId));
  else
    offer(chapters.GetLastMainChapter());
}

// A player who is not signed in gets the sign-in instead. The leaderboard is not opened from here
// afterwards, so it takes another press.
void UIManager::OnLeaderboardBtnClick() {
  GameService& service = Platform::Get<GameService>();
  if (service.IsAuthenticated())
    service.ShowLeaderboardUI();
  else
    ServiceAPI::SignInSocialPlatform(true);
}

void UIManager::NavSettingBtn() {
  // A press during a page change is dropped, whereas ShowPage on its own would queue the page
  // behind that change.
  if (!ViewController::Instance().IsPageTransition()) ShowPage(ViewPages::Setting);
}

void UIManager::ShowGetReward() { ViewController::FullPageChanger().SetPage(ViewPages::GetReward).Show(); }

void UIManager::ShowGetRewardResult() { ViewController::FullPageChanger().SetPage(ViewPages::GetReward_Result).Show(); }

// The component passed in must sit on the same object as the UI_TabControl, which is required
// there.
void UIManager::OnCharacterTabSwitch(Component& uiObject) {
  const int tab = uiObject.Object().RequireComponent<UI_TabControl>().currentSelectedToggleIndex;
  // Index 0 is the power page, and any other index leads to the talent page. The control has to
  // have updated its index before this handler runs.
  ShowPage(tab == 0 ? ViewPages::CharacterInfoPower : ViewPages::CharacterTalent);
}

// Closing the list also brings the screen behind it up to date, as another character may have been
// picked in the list.
void UIManager::OnCharacterScrollViewBackClick() {
  LeaveOverlay(ViewPages::CharacterScrollView);
  InjectedScreen<UI_GoddnessStone>().RefreshView(false);
  GoddessController::Instance().ChangerCharacterView();
}

void UIManager::OnCabinStoneAlreadyUpgradeGoInfoClick() {
  const auto stone = StoneSystem::Instance().GetUpdatingStone();
  // With no stone being upgraded there is nothing to describe, so the press does nothing.
  if (!stone) return;
  // The screen gets its stone before the overlay opens, or it would come up with the previous one.
  InjectedScreen<UI_StoneInfo>().SetStone(stone);
  ShowOverlay(ViewPages::StoneInfo);
}

// Does nothing while the pause button is locked or a skill is in use, so the menu cannot interrupt
// either.
void UIManager::OnEnterGamePlayInfoButton() {
  if (GamePlayController::Instance().isLockPauseButton || ProactiveSkillController::Instance().isUsingSkill) return;
  UI_PauseMenu::Open(UI_PauseMenu::kChapterTab);
}

void UIManager::OnExitGamePlayInfoButton() {
  // Stops a second press on a menu that is already closing from ending the pause twice.
  if (!IsPauseMenuOpen()) return;
  // The pause ends at once, without waiting for the menu to leave. OnPauseContinueButton does it
  // the other way round.
  GamePlayController::Instance().OnEndPause();
  // The back key can come while the menu is still opening, and the run must not go on behind it.
  ViewController::OverlayPageChanger().SetPage(ViewPages::PauseMenu).SetWaitPreviousPageFinish(true).Leave();
}

// Does nothing unless the run is paused, nor while a confirmation box is up, so repeated presses
// cannot stack boxes.
void UIManager::OnGamePlayExitButton() {
  if (!GamePlayController::Instance().isPause || ViewController::Instance().IsOverPageLive(ViewPages::ConfirmBox, true))
    return;
  // A menu opened just before the goal's chest kept the run's result: the run is won, and goes on to its end.
  if (GamePlayController::Instance().isResultTaken) return OnExitGamePlayInfoButton();
  // The run is given up from the box's callback, not here. Until the player confirms, it stays
  // paused behind the box.
  UI_ConfimrBox::Show("Give_Up", {this, [] { GamePlayController::Instance().ExitGamePlay(); }}, {}, true);
}

// A locked button leaves the run untouched and is merely logged. Otherwise the run is paused
// before the page change is requested, so it does not go on during the transition.
void UIManager::OnPauseButton() {
  GamePlayController& run = GamePlayController::Instance();
  if (run.isLockPauseButton) return Log::Info("Pause button is locked.");
  run.OnEnterPause();
  ViewController::FullPageChanger().SetPage(ViewPages::PlayPause).SetWaitPreviousPageFinish(true).Show();
}

// The pause ends in the completion callback, once the Play page is in place. Ending it earlier
// would let the run go on while the pause page still covers it.
void UIManager::OnPauseContinueButton() {
  ViewController::FullPageChanger()
      .SetPage(ViewPages::Play)
      .SetWaitPreviousPageFinish(true)
      .OnComplete(this, [] { GamePlayController::Instance().OnEndPause(); })
      .Show();
}

void UIManager::OnClickProactiveSkill() { GamePlayController::Instance().UseProactiveSkill(); }

void UIManager::OnUseHeroSkill() {
  // There may be no hero, in which case the press is ignored.
  if (Hero* hero = GamePlayController::Instance().hero.Get()) hero->UseSkill();
}

// Just clears the flag that marks the result as being shown; no page is changed here.
void UIManager::OnClickGamePlayResultOKButton() { GamePlayController::Instance().isInGamePlayResult = false; }

void UIManager::OnClickChooseDirectionOKButton() {
  ViewController::Instance().GetInjectionInstance<UI_ChooseDirectionItemList>()->OnClickOKButton();
}

// The two altar buttons share one entry point, with true for yes and false for no.
void UIManager::OnClickMonsterAltarYesButton() { MonsterAltarController::Instance().ClickBtn(true); }

void UIManager::OnClickMonsterAltarNoButton() { MonsterAltarController::Instance().ClickBtn(false); }

}  // namespace lf
