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

// A manager whose start throws is logged and left as far as it came, its record's other members at their defaults, and
// the next one starts: the game comes home without what that one could not read, rather than keep the splash for good.
// Its record is not saved in this game, so that its defaults do not replace what the player has.
template <class Manager>
void Start() {
  const std::string name = TypeName<Manager>();
  try {
    if (Settings::GetString("startUp.failingManager") == name) Throw("startUp.failingManager names it");
    Manager::Instance().Init();
    PrefsMapper::HoldBack(name, false);
  } catch (const std::exception& error) {
    Log::Error("{} could not start, and goes on with its defaults: {}", name, error.what());
    PrefsMapper::HoldBack(name, true);
  }
}

}  // namespace

void InitManagersInOrder() {
  Start<EffectManager>();
  Start<GamePlayController>();
  Start<UIManager>();
  Start<CharacterInfoViewManager>();
  Start<CharacterManager>();
  Start<TalentManager>();
  Start<CurrencyManager>();
  Start<ChapterManager>();
  Start<StoneSystem>();
  Start<BattlePassSystem>();
  Start<ChestSystem>();
  Start<AchievementSystem>();
  Start<SettingManager>();
  Start<MailSystem>();
  Start<RewardViewManager>();
  Start<GeneratorSystem>();
  Start<StoreSystem>();
  Start<CloudSaveAndAuthManager>();
  Start<ChapterPrizeSystem>();
  Start<ParticleManager>();
  Start<EventChapterSystemManager>();
  Start<CrownCollectSystem>();
  Start<LayerViewCapture>();
  Start<ColliderTriggerManager>();
  Start<TutorialManager>();
  Start<GameViewRTController>();
  Start<SevenDayPrizeSystem_v2>();
  Start<CouponSystem>();
  Start<ProactiveSkillController>();
  Start<MonthPrizeSystem>();
  Start<VIPFunctionManager>();
  Start<PromotePageManager>();
  Start<HeroRoadSystem>();
}

}  // namespace lf
