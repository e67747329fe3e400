#include "app/splash/LoadingManager.h"

#include "app/AssetManager.h"
#include "app/SettingManager.h"
#include "app/audio/AudioController.h"
#include "app/splash/IconAnimation.h"
#include "engine/app/EngineOptions.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "services/ServiceAPI.h"

namespace lf {
namespace {

const RegisterTypes<LoadingManager> registered;

constexpr const char* kPlatformName = "Linux";
// The splash keeps this pace. Start-up is made shorter by spreading the work done meanwhile, not by hurrying these.
constexpr float kCoverSeconds = 1.2f;
// The logo holds still for a moment before it shrinks and fades.
constexpr float kLogoHoldSeconds = 0.3f;
constexpr float kLogoFadeSeconds = 0.1f;
// So many of the pages' templates are built in each frame of the logo, rather than all in the frame that the game
// scene is built in.
constexpr int kTemplatesPerFrame = 4;

// The sweep's way up the canvas. Halfway it is turned over and placed anew.
constexpr float kSweepBelow = -4152.f;
constexpr float kSweepCovering = 300.f;
constexpr Vec2 kSweepTurned = {0.f, -1954.f};
constexpr float kSweepAbove = 4480.f;
constexpr float kSweepSeconds = 0.4f;

// The templates of every page and state, which the game scene's page controller reads.
std::vector<std::string> PageTemplates() {
  std::vector<std::string> addresses;
  AssetManager::AddTemplatesNamed(ContentFiles::Json("design/ViewSystemSaveData"), addresses);
  return addresses;
}

struct SplashState {
  Ref<LoadingManager> instance;
  bool isReadyToPlayMusic = false;
};

}  // namespace

void LoadingManager::Describe(Type<LoadingManager>& t) {
  t.Field("canvasObject", &LoadingManager::canvasObject)
      .Field("iconAnimation", &LoadingManager::iconAnimation)
      .Field("Logo", &LoadingManager::Logo)
      .Field("Cover", &LoadingManager::Cover)
      .Field("transitionImage", &LoadingManager::transitionImage)
      .Field("versionText", &LoadingManager::versionText)
      .Field("progressSlider", &LoadingManager::progressSlider)
      .Field("percentText", &LoadingManager::percentText);
}

Ref<LoadingManager> LoadingManager::Instance() { return PerGame<SplashState>().instance; }

bool LoadingManager::IsReadyToPlayMusic() { return PerGame<SplashState>().isReadyToPlayMusic; }

std::string LoadingManager::versionString() { return Format("{}-{}", GameVersion(), kPlatformName); }

float LoadingManager::Progress() const {
  return Clamp01((AssetManager::Instance().LoadProgress() + SceneProgress()) * 0.5f);
}

float LoadingManager::SceneProgress() const { return (async_GameScene ? async_GameScene->progress : 0.f) + 0.1f; }

bool LoadingManager::IsLoadFinish() const { return AssetManager::AssetManagerReady() && SceneProgress() >= 1.f; }

void LoadingManager::OnCreated() {
  if (progressSlider) progressSlider->Object().RequireComponent<CanvasGroup>().alpha = 0.f;
  PerGame<SplashState>().instance = this;
  versionText->SetText("Ver." + versionString());
  ServiceAPI::Instance();
}

void LoadingManager::OnStarted() {
  Cover->alpha = 0.f;
  AssetManager::Instance();
  SettingManager::Instance().LoadAndApply();
  StartRoutine(CheckVersion());
  StartRoutine(LoadingSequence());
  StartRoutine(BuildPageTemplates());
}

void LoadingManager::OnFrame() {
  if (progressSlider) progressSlider->SetValue(Progress());
  if (percentText) percentText->SetText(Strings::FormatNumber(Progress() * 100.f, "0") + "%");
}

void LoadingManager::FadeProgressBar(float alpha, float seconds) {
  if (progressSlider) TweenAlpha(progressSlider->GetComponent<CanvasGroup>(), alpha, seconds);
}

Routine LoadingManager::BuildPageTemplates() {
  // Not in the frame that the logo starts in, which makes its first pictures.
  co_await NextFrame();
  int builtThisFrame = 0;
  for (const std::string& address : PageTemplates()) {
    if (Assets::IsTemplateBuilt(address)) continue;
    try {
      Assets::Template(address);
    } catch (const ContentError&) {
      // The game scene reads the same and says what is wrong.
    }
    if (++builtThisFrame == kTemplatesPerFrame) {
      builtThisFrame = 0;
      co_await NextFrame();
    }
  }
}

Routine LoadingManager::LoadingSequence() {
  PerGame<SplashState>().isReadyToPlayMusic = false;
  co_await iconAnimation->PlayLogoAnimation();
  TweenScale(Logo->GetTransform(), 0.9f, kLogoFadeSeconds).SetDelay(kLogoHoldSeconds);
  co_await TweenAlpha(Logo, 0.f, kLogoFadeSeconds).SetDelay(kLogoHoldSeconds);
  Log::Info("[Splash] The logo has played");

  FadeProgressBar(1.f, 0.2f);
  TweenScale(Cover->GetTransform(), 1.f, kCoverSeconds).From(1.1f).SetEase(Ease::OutExpo);
  TweenAlpha(Cover, 1.f, kCoverSeconds).SetEase(Ease::OutExpo);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Logo_Loading_GameLogo);
  sfxPlayTime = Time::Now();

  // An answer that came while the logo played holds the loading; a later one does not.
  co_await While([this] { return versionCheckResult == VersionCheckResult::UpdateRequire; });
  async_GameScene = Scenes::LoadAdditiveOverFrames("Game");
  co_await Until([this] { return IsLoadFinish(); });
  Log::Info("[Splash] The game is loaded");
  FadeProgressBar(0.f, 0.4f);
}

Routine LoadingManager::Ending() {
  co_await Until([this] { return IsLoadFinish() && Time::Now() - sfxPlayTime > sfxDuration; });
  const Ref<RectTransform> sweep = &transitionImage->GetRect();
  co_await TweenLocalMoveY(sweep, kSweepCovering, kSweepSeconds).From(kSweepBelow);

  PerGame<SplashState>().isReadyToPlayMusic = true;
  canvasObject->SetActive(false);
  sweep->SetLocalEuler({180.f, 0.f, 0.f});
  sweep->SetAnchoredPosition(kSweepTurned);
  co_await NextFrame();
  co_await TweenLocalMoveY(sweep, kSweepAbove, kSweepSeconds);

  co_await Seconds(0.5f);
  Scenes::Unload(kSceneName);
}

}  // namespace lf
