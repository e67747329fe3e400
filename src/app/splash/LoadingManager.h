// Runs the splash scene: logo, cover and progress bar, while the design data and the game scene load and the version
// is checked. The game scene's root controller ends it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace lf {

class CanvasGroup;
class IconAnimation;
class Image;
class Slider;
class Text;
struct HttpResponse;
struct SceneLoad;

class LoadingManager : public Component {
 public:
  LF_NESTED_ENUM(VersionCheckResult, None, UpdateRequire, NetworeError, InternalError, Pass);

  static constexpr const char* kSceneName = "Splash";

  // Switched off once the sweep has covered the screen. Neither the sweep nor this component may lie below it.
  Ref<SceneObject> canvasObject;
  Ref<IconAnimation> iconAnimation;
  Ref<Image> Logo;
  Ref<CanvasGroup> Cover;
  Ref<Image> transitionImage;
  Ref<Text> versionText;
  // Optional. The slider's object also has a CanvasGroup.
  Ref<Slider> progressSlider;
  Ref<Text> percentText;

  static void Describe(Type<LoadingManager>& t);

  // The one made last. It stays set after its end, and is unset only in a game that never showed the splash.
  static Ref<LoadingManager> Instance();
  // From when the sweep has covered the screen until the next loading starts.
  static bool IsReadyToPlayMusic();

  // Such as "1.2.1-Linux".
  static std::string versionString();
  // Where the list of versions that must update lies, and the game's page in the store.
  static std::string FinalUrl();
  static std::string StoreUrl();

  // From 0 to 1: half for the design data, half for the scene.
  float Progress() const;
  float SceneProgress() const;
  bool IsLoadFinish() const;
  VersionCheckResult GetVersionCheckResult() const { return versionCheckResult; }

  // Sweeps the splash away and unloads it.
  void LoadingEnding() { StartRoutine(Ending()); }

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

  Routine CheckVersion();
  static VersionCheckResult Judge(const HttpResponse& response);
  void VersionCheckComplete(VersionCheckResult result);

  Routine LoadingSequence();
  Routine BuildPageTemplates();
  Routine Ending();
  void FadeProgressBar(float alpha, float seconds);

  std::shared_ptr<const SceneLoad> async_GameScene;
  VersionCheckResult versionCheckResult = VersionCheckResult::None;
  // Seconds that the cover's jingle has to itself, and the game time at which it started.
  static constexpr float sfxDuration = 0.8f;
  float sfxPlayTime = -1.f;
};

}  // namespace lf
