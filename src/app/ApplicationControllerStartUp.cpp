// The root controller's way from a freshly loaded scene to the main loop.
#include "app/ApplicationController.h"
#include "app/AssetManager.h"
#include "app/ManagerOrder.h"
#include "app/audio/AudioController.h"
#include "app/splash/LoadingManager.h"
#include "app/splash/OpeningAnimation.h"
#include "economy/purchase/IAPController.h"
#include "engine/app/EngineOptions.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "engine/ui/input/UiInput.h"
#include "foundation/CheatManager.h"
#include "foundation/MainThreadQueue.h"
#include "foundation/time/GlobalTimer.h"
#include "persistence/GameDataBridge.h"
#include "persistence/LocalPrefs.h"
#include "persistence/PrefsMapper.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "progression/achievements/AchievementSystem.h"
#include "screens/store_and_rewards/store/UI_StoreScrollRect.h"
#include "services/ServiceAPI.h"
#include "services/ads/AdFactory.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/Overlays.h"
#include "view/ViewController.h"
#include "view/kit/UI_Notify.h"
#include "view/kit/dialogs/UI_MessageBox.h"

namespace lf {
namespace {

const RegisterTypes<ApplicationController> registered;

struct Reminder {
  int id;
  int hoursAhead;
};
constexpr Reminder kReminders[] = {{22222, 24}, {77777, 144}};

// The pages on which a new day is noticed.
constexpr std::string_view kDatedPages[] = {ViewPages::Welcome, ViewPages::Store, ViewPages::Achievement,
                                            ViewPages::Mission};

// Each start pushes both reminders forward. The game starts without them if the device refuses.
void ScheduleReminders() {
  try {
    NotificationScheduler& scheduler = Platform::Get<NotificationScheduler>();
    scheduler.Initialize(ServiceAPI::DefaultChannel());
    for (const Reminder& reminder : kReminders) scheduler.Cancel(reminder.id);
    for (const Reminder& reminder : kReminders) {
      scheduler.Schedule({reminder.id, Localization::Translate("Backend/STORE_SUBTITLE"),
                          Localization::Translate("Notification_SecondDay"),
                          Clock::Now().AddHours(reminder.hoursAhead)});
    }
  } catch (const std::exception& error) {
    Log::Warning("The reminders could not be scheduled: {}", error.what());
  }
}

void OnBeforeAd() {
  AudioController::Instance().SetForceMuteAudioTemporary(true);
  Overlays::Show(ViewPages::Loading);
}

void OnAfterAd() {
  AudioController::Instance().SetForceMuteAudioTemporary(false);
  Overlays::Leave(ViewPages::Loading);
}

void ReportAd(AdType type, RewardResult result, const std::string& placement) {
  const bool wasWatched = result == RewardResult::Success;
  if (wasWatched) {
    AchievementSystem::Instance().UpdateAchievement(AchievementType::WatchAdvertisement, 1,
                                                    AchievementProgressUpdateType::Addtive);
  }
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  analytics.LogUserProperties("IsAdUser", "True");
  if (wasWatched && type == AdType::Reward) analytics.LogRV_Finish(placement);
  if (wasWatched && type == AdType::Interstitial) analytics.LogIT_Finish();
}

// Once, when the save had to be mended or replaced at the start.
void TellAboutTheSave() {
  const char* term = nullptr;
  switch (LocalPrefs::TakeRecovery()) {
    case LocalPrefs::Recovery::None: return;
    case LocalPrefs::Recovery::Restored: term = "SaveRestored"; break;
    case LocalPrefs::Recovery::Mended: term = "SaveMended"; break;
    case LocalPrefs::Recovery::Lost: term = "SaveLost"; break;
  }
  using Localization::Translate;
  UI_MessageBox::Show(Translate("Title_Info"), Translate(term), {{Translate("Confirm")}});
}

}  // namespace

void ApplicationController::ApplicationVersion::Describe(Type<ApplicationVersion>& t) {
  t.Stored("lastVersion", &ApplicationVersion::lastVersion)
      .Stored("isResetChapterProgress_2020_8_13_EA", &ApplicationVersion::isResetChapterProgress_2020_8_13_EA);
}

void ApplicationController::ApplicationVersion::CheckVersion(bool forceCheck) {
  auto record = PrefsMapper::Load<ApplicationVersion>();
  if (record.lastVersion == GameVersion() && !forceCheck) return;
  record.lastVersion = GameVersion();
  PrefsMapper::Save(record);
}

void ApplicationController::OnCreated() {
  ServiceAPI::Instance();
  IAPController::InitializeIAPControllerOnLoad();
  MainThreadQueue::Instance();
  GlobalTimer::Instance();
  // A reload may have cut short whatever had switched it off.
  UiInput::SetEnabled(true);
  StartRoutine(InitRunner());
}

Routine ApplicationController::InitRunner() {
  // After a reload the assets are ready at once, but the scene's other components have not started yet.
  co_await NextFrame();
  co_await Until(AssetManager::AssetManagerReady);
  // The scene's first frame starts its components, and the page controller begins to make the pages' unique parts
  // then, a few a frame. The managers ask for them, so they start once the last is made.
  co_await NextFrame();
  co_await Until([] { return ViewController::Instance().AreUniquePartsMade(); });

  Init();
  // The store builds all of its items a group a frame, so that no frame stutters.
  if (const Ref<UI_StoreScrollRect> store = ViewController::Instance().GetInjectionInstance<UI_StoreScrollRect>()) {
    do {
      co_await NextFrame();
    } while (store && store->BuildNextGroup());
  }
  RegisterUIEvent();
  if (const Ref<LoadingManager> splash = LoadingManager::Instance()) splash->LoadingEnding();

  if (ShowOpening()) co_await OpeningStory();
  applicationExecutor.Add(ApplicationTask());
  TellAboutTheSave();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_SceneTransition);
}

void ApplicationController::Init() {
  today = Clock::Today();
  Log::Info("ApplicationController Init");
  InitManagersInOrder();

  AnalyticsManager::Instance().LogUserProperties("Region", Platform::Get<Device>().RegionEnglishName());
  ApplicationVersion::CheckVersion(false);
  CheatManager::RegisterCheatGroup("Data", std::nullopt, "移除所有GameDataBridge的紀錄。",
                                   {this, GameDataBridge::DeleteAll});
  ScheduleReminders();
  isInit = true;
}

void ApplicationController::RegisterUIEvent() {
  AdFactory& ads = AdFactory::Instance();
  ads.OnBeforeAdShow = {this, OnBeforeAd};
  ads.OnAfterAdShow = {this, OnAfterAd};
  ads.OnAdResult = {this, ReportAd};

  ViewController::Instance().OnViewPageChange.Add(this, [this](const ViewController::ViewPageEventArgs& args) {
    const std::string& page = args.currentViewPage->name;
    UI_Notify::Refresh();
    AnalyticsManager::Instance().LogCurrentScreen(page);
    if (std::ranges::count(kDatedPages, page) > 0) ChangeDateCheck();
  });
}

Routine ApplicationController::OpeningStory() {
  const SceneObject* original = AssetManager::GetAsset<SceneObject>(AssetManager::Address::StoryAnim_Opening);
  if (!original) co_return;
  SceneObject& story = *Instantiate(*original);
  Scenes::KeepAcrossScenes(story);

  bool isPlaying = true;
  story.RequireComponent<OpeningAnimation>().Play({this, [&isPlaying] { isPlaying = false; }});
  co_await While([&isPlaying] { return isPlaying; });
}

}  // namespace lf
