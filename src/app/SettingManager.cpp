/*
 * Keeps the player's settings in memory, reads and writes them as one record through PrefsMapper,
 * and passes each value on to the audio, vibration, frame rate or render scale code. Loading
 * stores the values first and then runs them through the same setters that later changes use.
 * Those setters do not save, except for SetQuality, so other changes need a call to Save to last.
 */
#include "app/SettingManager.h"

#include <algorithm>

#include "app/audio/AudioController.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "persistence/PrefsMapper.h"
#include "services/native/QV_APIController.h"

namespace lf {
namespace {

const RegisterTypes<SettingManager> registered;

constexpr int kSmoothFrameRate = 60;
constexpr int kThriftyFrameRate = 30;
constexpr float kHighRenderScale = 0.75f;
constexpr float kLowRenderScale = 0.5f;

}  // namespace

void SettingManager::Describe(Type<SettingManager>& t) {
  t.Stored("_music", &SettingManager::_music)
      .Stored("_sfx", &SettingManager::_sfx)
      .Stored("_vibrator", &SettingManager::_vibrator)
      .Stored("_cloudSave", &SettingManager::_cloudSave)
      .Stored("_sensetive", &SettingManager::_sensetive)
      .Stored("_fps", &SettingManager::_fps)
      .Stored("quality", &SettingManager::Quality, &SettingManager::StoreQuality);
}

void SettingManager::Init() {
  if (!isInit) LoadAndApply();
}

void SettingManager::LoadAndApply() {
  ResetToDefaults();
  PrefsMapper::Load(*this);
  // Set after the load, so if that throws, a later Init tries again.
  isInit = true;

  SetMusic(_music);
  SetSfx(_sfx);
  SetVibrator(_vibrator);
  SetFps(_fps);
  ApplyQuality();
}

void SettingManager::ResetToDefaults() {
  const SettingManager defaults;
  AnyObject::Of(*this).CopyFrom(AnyObject::Of(defaults), {});
}

void SettingManager::Save() const { PrefsMapper::Save(*this); }

void SettingManager::SetMusic(bool value) {
  _music = value;
  // The audio calls take the opposite flag: music on passes false.
  AudioController::Instance().ApplyMusicState(!value);
}

void SettingManager::SetSfx(bool value) {
  _sfx = value;
  AudioController::Instance().ApplySFXState(!value);
}

void SettingManager::SetVibrator(bool value) {
  _vibrator = value;
  QV_APIController::SetVibrationEnable(value);
}

void SettingManager::SetFps(bool value) {
  _fps = value;
  ApplyFps(value);
}

void SettingManager::ApplyFps(bool value) {
  Application::SetTargetFrameRate(value ? kSmoothFrameRate : kThriftyFrameRate);
}

void SettingManager::StoreQuality(QualityLevel level) {
  // The clamp needs High to be the smallest value and Low the largest.
  _quality = std::clamp(level, QualityLevel::High, QualityLevel::Low);
}

void SettingManager::SetQuality(QualityLevel level) {
  StoreQuality(level);
  ApplyQuality();
  Save();
}

void SettingManager::ApplyQuality() {
  // Listeners hear of the new level before the render scale changes.
  OnQualityChange.Invoke(_quality);
  SetResolution(_quality);
}

void SettingManager::SetResolution(QualityLevel level) {
  Screen::SetRenderScale(level == QualityLevel::Low ? kLowRenderScale : kHighRenderScale);
}

}  // namespace lf
