#include "app/ManagerOrder.h"

#include "app/SettingManager.h"
#include "app/tutorial/TutorialManager.h"
#include "economy/chests/ChestSystem.h"
#include "economy/chests/CrownCollectSystem.h"
#include "economy/coupons/CouponSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/mail/MailSystem.h"
#include "economy/passes/BattlePassSystem.h"
#include "economy/passes/MonthPrizeSystem.h"
#include "economy/passes/SevenDayPrizeSystem_v2.h"
#include "economy/passes/VIPFunctionManager.h"
#include "economy/promotions/PromotePageManager.h"
#include "economy/store/StoreSystem.h"
#include "effects/EffectManager.h"
#include "effects/areas/ColliderTriggerManager.h"
#include "effects/skill/ProactiveSkillController.h"
#include "engine/app/Settings.h"
#include "engine/core/TypeName.h"
#include "persistence/PrefsMapper.h"
#include "progression/achievements/Achievement.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"
#include "progression/characters/TalentManager.h"
#include "progression/events/EventChapterSystemManager.h"
#include "progression/generator/GeneratorSystem.h"
#include "progression/road/ChapterPrizeSystem.h"
#include "progression/road/HeroRoadSystem.h"
#include "progression/stones/StoneSystem.h"
#include "run/GamePlayController.h"
#include "run/camera/GameViewRTController.h"
#include "run/camera/LayerViewCapture.h"
#include "run/visuals/ParticleManager.h"
#include "screens/run_and_progress/characters/CharacterInfoViewManager.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/cloud/CloudSaveAndAuthManager.h"
#include "view/kit/UIManager.h"

namespace lf {

namespace {

// A manager whose start throws is logged and left as far as it came, its records' other members at their defaults, and
// the next one starts: the game comes home without what that one could not read, rather than keep the splash for good.
// Its records are not saved in this game, so that its defaults do not replace what the player has: those of its own
// type and every other kind that it reads as it starts (`Records`), which it keeps in memory and saves later.
//
// The managers that the later ones and the home page use as soon as they start (`StartNeeded`) cannot be left half
// started: they start again on no records at all, as for a new player, with their records still kept out of the save.
// What the player has of them is not shown in that game and what the player earns of them is lost, but nothing is read
// through a null and nothing is spent that the save still holds. Should that start fail too, the game stays on the
// splash.
enum class IfItFails { GoOn, StartOnNoRecord };

template <class Manager, class... Records>
void Start(IfItFails ifItFails = IfItFails::GoOn) {
  const std::string name = TypeName<Manager>();
  const std::string records[] = {name, TypeName<Records>()...};
  const auto holdBack = [&](bool isHeld) {
    for (const std::string& record : records) PrefsMapper::HoldBack(record, isHeld);
  };
  try {
    if (Settings::GetString("startUp.failingManager") == name) Throw("startUp.failingManager names it");
    Manager::Instance().Init();
    holdBack(false);
    return;
  } catch (const std::exception& error) {
    if (ifItFails == IfItFails::GoOn) {
      Log::Error("{} could not start, and goes on with its defaults: {}", name, error.what());
    } else {
      Log::Error("{} could not start, and starts again on no record: {}", name, error.what());
    }
    holdBack(true);
  }
  if (ifItFails == IfItFails::StartOnNoRecord) Manager::Instance().Init();
}

template <class Manager, class... Records>
void StartNeeded() {
  Start<Manager, Records...>(IfItFails::StartOnNoRecord);
}

}  // namespace

void InitManagersInOrder() {
  Start<EffectManager>();
  Start<GamePlayController>();
  Start<UIManager>();
  Start<CharacterInfoViewManager>();
  StartNeeded<CharacterManager>();
  Start<TalentManager>();
  StartNeeded<CurrencyManager, CurrencyStatus>();
  StartNeeded<ChapterManager>();
  Start<StoneSystem, StoneStatus, StoneInstallSlotData>();
  Start<BattlePassSystem, BattlePassStatus>();
  Start<ChestSystem, ChestStatus>();
  Start<AchievementSystem, Achievement, AchievementStatus, AchievementDailyStatus, AchievementWeeklyStatus>();
  Start<SettingManager>();
  Start<MailSystem>();
  Start<RewardViewManager>();
  Start<GeneratorSystem>();
  Start<StoreSystem>();
  Start<CloudSaveAndAuthManager>();
  Start<ChapterPrizeSystem, ChapterPrizeStatus>();
  Start<ParticleManager>();
  Start<EventChapterSystemManager, EventChapterProccess>();
  Start<CrownCollectSystem>();
  Start<LayerViewCapture>();
  Start<ColliderTriggerManager>();
  Start<TutorialManager>();
  Start<GameViewRTController>();
  Start<SevenDayPrizeSystem_v2, SevenDayPrizeSystemRecord>();
  Start<CouponSystem>();
  Start<ProactiveSkillController>();
  Start<MonthPrizeSystem>();
  Start<VIPFunctionManager>();
  Start<PromotePageManager>();
  Start<HeroRoadSystem, HeroRoadStatus>();
}

}  // namespace lf
