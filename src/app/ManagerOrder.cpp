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

void InitManagersInOrder() {
  EffectManager::Instance().Init();
  GamePlayController::Instance().Init();
  UIManager::Instance().Init();
  CharacterInfoViewManager::Instance().Init();
  CharacterManager::Instance().Init();
  TalentManager::Instance().Init();
  CurrencyManager::Instance().Init();
  ChapterManager::Instance().Init();
  StoneSystem::Instance().Init();
  BattlePassSystem::Instance().Init();
  ChestSystem::Instance().Init();
  AchievementSystem::Instance().Init();
  SettingManager::Instance().Init();
  MailSystem::Instance().Init();
  RewardViewManager::Instance().Init();
  GeneratorSystem::Instance().Init();
  StoreSystem::Instance().Init();
  CloudSaveAndAuthManager::Instance().Init();
  ChapterPrizeSystem::Instance().Init();
  ParticleManager::Instance().Init();
  EventChapterSystemManager::Instance().Init();
  CrownCollectSystem::Instance().Init();
  LayerViewCapture::Instance().Init();
  ColliderTriggerManager::Instance().Init();
  TutorialManager::Instance().Init();
  GameViewRTController::Instance().Init();
  SevenDayPrizeSystem_v2::Instance().Init();
  CouponSystem::Instance().Init();
  ProactiveSkillController::Instance().Init();
  MonthPrizeSystem::Instance().Init();
  VIPFunctionManager::Instance().Init();
  PromotePageManager::Instance().Init();
  HeroRoadSystem::Instance().Init();
}

}  // namespace lf
