/*
 * Keeps the list of notifiers on screen and works out whether each should show. A notifier joins
 * the list as its element begins to show and drops out before it leaves; Refresh walks the list
 * and has each one ask CheckNotify about its type and pass the answer to its own ApplyNotify.
 * CheckNotify reads the game systems directly, and combined types ask about simpler ones through
 * AnyOf. The list is held per game, not per notifier.
 */
#include "view/kit/UI_Notify.h"

#include <algorithm>

#include "economy/chests/ChestSystem.h"
#include "economy/mail/MailSystem.h"
#include "economy/passes/BattlePassSystem.h"
#include "economy/store/StoreSystem.h"
#include "engine/reflect/Type.h"
#include "persistence/GameDataManager.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"
#include "progression/events/EventChapterSystemManager.h"
#include "progression/generator/GeneratorSystem.h"
#include "progression/road/ChapterPrizeSystem.h"
#include "progression/road/HeroRoadSystem.h"
#include "progression/stones/StoneSystem.h"
#include "progression/trophies/TrophyManager.h"
#include "screens/run_and_progress/home/UI_FoldBtns.h"
#include "screens/store_and_rewards/navigation/UI_NavigationBar.h"
#include "screens/store_and_rewards/store/UI_StoreScrollRect.h"
#include "view/ViewController.h"

namespace lf {
namespace {

struct Notifiers {
  std::vector<Ref<UI_Notify>> avaliableNotify;
  // Looked up again once a reload has destroyed it.
  Ref<UI_StoreScrollRect> storeRect;
};

// The items of a tab are known to the store's scroll view, so without that view the answer is no.
// The view is kept after the first lookup.
bool HasFreeStoreItem(int tab) {
  Ref<UI_StoreScrollRect>& store = PerGame<Notifiers>().storeRect;
  if (!store) store = ViewController::Instance().GetInjectionInstance<UI_StoreScrollRect>();
  return store && StoreSystem::Instance().GetIsFreeItemAvaliable(store->GetAllBuyableIdInTab(tab));
}

// A locked character gives no dot, even if it could otherwise level up.
bool CanCurrentCharacterLevelUp() {
  const CharacterManager& characters = CharacterManager::Instance();
  return characters.IsCurrentCharacterUnlock() && GameDataManager::IsCharacterCanLevelUp(characters.currentCharacterID);
}

}  // namespace

void UI_Notify::Describe(Type<UI_Notify>& t) {
  t.Base<ViewElementLifeCycle>().Field("notifyType", &UI_Notify::notifyType);
}

void UI_Notify::Refresh() {
  std::vector<Ref<UI_Notify>>& live = PerGame<Notifiers>().avaliableNotify;
  // Notifiers destroyed without leaving first are dropped here, before the copy is made.
  std::erase_if(live, [](const Ref<UI_Notify>& notifier) { return !notifier; });
  // A dot that is an element runs its hooks at once, and they may change the list.
  for (const Ref<UI_Notify>& notifier : std::vector(live)) {
    // Checked again because an earlier notifier's hooks may have destroyed this one since the copy
    // was made.
    if (notifier) notifier->RefreshSelf();
  }
}

void UI_Notify::OnBeforeShow() {
  std::vector<Ref<UI_Notify>>& live = PerGame<Notifiers>().avaliableNotify;
  // Both show hooks come through here, so the check keeps a notifier from being listed, and
  // refreshed, twice.
  if (std::ranges::count(live, this, &Ref<UI_Notify>::Get) == 0) live.emplace_back(this);
}

// Joins the list if OnBeforeShow has not done so, then looks at once, so a dot is right without
// waiting for a Refresh. The qualified call keeps to the base's registration even where a subclass
// overrides that hook.
void UI_Notify::OnStartShow() {
  // A dot deep inside an element is created only as the element's first show switches it on.
  UI_Notify::OnBeforeShow();
  RefreshSelf();
}

void UI_Notify::OnBeforeLeave() { std::erase(PerGame<Notifiers>().avaliableNotify, this); }

// Stops at the first type that holds. It goes through the virtual CheckNotify, so a subclass's
// answers count here too.
bool UI_Notify::AnyOf(std::initializer_list<NotifyType> types) {
  return std::ranges::any_of(types, [this](NotifyType type) { return CheckNotify(type); });
}

// Combined types call back into this method, so they must not refer to each other in a circle.
bool UI_Notify::CheckNotify(NotifyType type) {
  using enum NotifyType;
  using Bar = UI_NavigationBar;
  switch (type) {
    case Mail: return MailSystem::Instance().IsNewMail();
    // Progress is a share, so the dot waits for a full generator: 0.99 gives none, 1.0 does.
    case StartDust: return GeneratorSystem::Instance().CurrentProgress() >= 1.f;
    case AnyCharacterLevel: return GameDataManager::IsAnyCharacterCanLevelUp();
    case CurrentCharacterLevel: return CanCurrentCharacterLevelUp();
    case Achievement:
      return AchievementSystem::Instance().IsAchievementWaitForReward() ||
             ChapterPrizeSystem::Instance().IsAnyChapterPrizeAvaliable();
    case AchievementDaily: return AchievementSystem::Instance().IsAchievementDailyWaitForReward();
    case AchievementTab: return AnyOf({AchievementDaily, Achievement});
    case AchievementEvent:
    case AchievementEvent_2: return EventChapterSystemManager::Instance().IsHintAvaliable();
    case StoreTab1: return HasFreeStoreItem(0);
    case StoreTab2: return HasFreeStoreItem(1);
    case StoneInstall: return StoneSystem::Instance().IsInstallAvaliable();
    case AnyChestAvaliableUnlock: return ChestSystem::Instance().AnyChestAvaliableToUnlock();
    case BattelPass: return BattlePassSystem::Instance().IsAnyReward();
    case HeroRoad:
      // The dot is held back while the fight confirmation is up, even with a reward waiting.
      // FoldBtn and NavFight inherit this.
      return HeroRoadSystem::Instance().IsAnyRewardAvailable() &&
             !ViewController::Instance().IsOverPageLive(ViewPages::ConfirmFight);
    case Trophy: return TrophyManager::Instance().IsAnyNotify();
    case FoldBtn:
      // The hero road counts only while the buttons are folded. With them unfolded and just a hero
      // road reward waiting, this gives no dot.
      return (UI_FoldBtns::IsFold() && CheckNotify(HeroRoad)) || AnyOf({Mail, Achievement, BattelPass, Trophy});

    case NavStore: return Bar::IsPageAvailable(Bar::kStore) && AnyOf({StoreTab1, StoreTab2});
    case NavCharacter: return Bar::IsPageAvailable(Bar::kCharacter) && AnyOf({Talent, CurrentCharacterLevel});
    case NavFight: return AnyOf({Mail, Achievement, BattelPass, StartDust, AnyChestAvaliableUnlock, HeroRoad, Trophy});
    case NavStone: {
      const StoneSystem& stones = StoneSystem::Instance();
      // Without any owned stone the other questions are not asked.
      return !stones.GetAllOwnedStones().empty() &&
             (stones.IsAnyInstalledStoneCanLevelUp() || CheckNotify(StoneInstall) || stones.IsAnyNewStone());
    }
    case NavNoticeBoard: return Bar::IsPageAvailable(Bar::kEvents) && CheckNotify(AchievementEvent);
    // None ends up here, as does any type without a case of its own, and shows no dot.
    default: return false;
  }
}

}  // namespace lf
