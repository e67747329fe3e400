// The hub in which the buttons of the pages find their code: a page binds a click to "UIManager.HANDLER". It keeps no
// state of its own.
#pragma once

#include <string>

#include "foundation/SceneSingleton.h"
#include "view/ViewPages.h"

namespace lf {

class UIManager : public SceneSingleton<UIManager> {
 public:
  static void Describe(Type<UIManager>& t);
  void Init();

  // The name of the page that is home: a bare one until the first chapter is passed.
  static std::string GetWelcomeByTutorial();

  // Waits for a change of page that is under way.
  static void ShowPage(std::string_view page);
  // These two do nothing where the overlay is, or is getting, that way already, so a second tap is harmless.
  static void ShowOverlay(std::string_view page);
  static void LeaveOverlay(std::string_view page);

  // Offers the frontier chapter, or the endless one when all are passed, in the fight confirmation.
  void OnPlayButton(Component& uiObject);
  void OnLeaderboardBtnClick();

  void OnWelcomeMenu() { ShowPage(GetWelcomeByTutorial()); }
  void OnChapterSelectBackClick() { OnWelcomeMenu(); }
  void OnStarDustBackClick() { OnWelcomeMenu(); }
  void OnWelcomeNodeMap() { ShowPage(ViewPages::NodeMap); }
  void OnWelcomeNodeInfo() { ShowPage(ViewPages::NodeInfo); }
  void OnPlayButtonEvent() { ShowPage(ViewPages::Event_horizon); }
  void OnStarDustClick() { ShowPage(ViewPages::StarDust); }
  void OnMailClick() { ShowPage(ViewPages::Mail); }
  void OnSettingButton() { ShowPage(ViewPages::Setting); }
  void OnLanguageButton() { ShowPage(ViewPages::Language); }
  void OnMissionButton() { ShowPage(ViewPages::Mission); }
  void OnBattlePassButton() { ShowPage(ViewPages::BattlePass); }
  void OnCharacterCard() { ShowPage(ViewPages::CharacterCard); }
  // These three never wait for another change of page.
  void NavSettingBtn();
  void ShowGetReward();
  void ShowGetRewardResult();

  void OnDailyRewardButtonEvent() { ShowOverlay(ViewPages::DailyRewardDialog); }
  void OnCurrencyListOpenButton() { ShowOverlay(ViewPages::CurrencyList); }
  void OnCabinGeneratorUpgradeClick() { ShowOverlay(ViewPages::StarDustLevelUp); }
  void OnCabinStoneNotOwendBackClick() { ShowOverlay(ViewPages::StoneScrollView); }
  void OnCabinStoneInfoBackClick() { ShowOverlay(ViewPages::StoneScrollView); }
  void OnCabinStoneAlreadyUpgradeBackClick() { ShowOverlay(ViewPages::StoneScrollView); }

  void OnPurchaseDiamondPackBoxBack() { LeaveOverlay(ViewPages::PurchaseDiamondPackBox); }
  void OnUnlockerPackBackClick() { LeaveOverlay(ViewPages::PurchaseChestUnlockPack); }
  void OnDailyPackBackClick() { LeaveOverlay(ViewPages::PurchaseDailyPackBox); }
  void OnStoneScrollViewBackClick() { LeaveOverlay(ViewPages::StoneScrollView); }
  void OnCabinGeneratorUpgradeBackClick() { LeaveOverlay(ViewPages::StarDustLevelUp); }
  void OnCurrencyListLeaveButton() { LeaveOverlay(ViewPages::CurrencyList); }

  void OnCharacterTalentMenu() {}
  // Takes the object of the character page's tab control.
  void OnCharacterTabSwitch(Component& uiObject);
  void OnCharacterScrollViewBackClick();
  void OnCabinStoneAlreadyUpgradeGoInfoClick();

  void OnClickMonsterAltarYesButton();
  void OnClickMonsterAltarNoButton();
  void OnClickChooseDirectionOKButton();

  // Open and close the pause menu.
  void OnEnterGamePlayInfoButton();
  void OnExitGamePlayInfoButton();
  // Asks before it gives the run up.
  void OnGamePlayExitButton();
  // Enter and leave the plain pause page.
  void OnPauseButton();
  void OnPauseContinueButton();
  void OnClickProactiveSkill();
  void OnUseHeroSkill();
  void OnClickGamePlayResultOKButton();
};

}  // namespace lf
