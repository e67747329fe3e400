// The player's settings. A setter takes effect at once, but only Save and SetQuality write the record.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class SettingManager : public SceneSingleton<SettingManager> {
 public:
  LF_NESTED_ENUM(QualityLevel, High, Low);

  // Raised whenever the quality is applied, just before the screen changes its size.
  Event<QualityLevel> OnQualityChange;

  static void Describe(Type<SettingManager>& t);

  // Does nothing once the settings have been loaded.
  void Init();
  // Takes over and applies whatever the save holds now; a cloud download may have replaced it.
  void LoadAndApply();
  void Save() const;

  bool Music() const { return _music; }
  void SetMusic(bool value);
  bool Sfx() const { return _sfx; }
  void SetSfx(bool value);
  bool Vibrator() const { return _vibrator; }
  void SetVibrator(bool value);
  bool CloudSave() const { return _cloudSave; }
  void SetCloudSave(bool value) { _cloudSave = value; }
  // Doubles the hero's response to steering.
  bool Sensetive() const { return _sensetive; }
  void SetSensetive(bool value) { _sensetive = value; }
  // True for 60 frames a second, false for 30.
  bool Fps() const { return _fps; }
  void SetFps(bool value);
  static void ApplyFps(bool value);

  QualityLevel Quality() const { return _quality; }
  // Only stores the level, brought into range.
  void StoreQuality(QualityLevel level);
  // Stores, applies and saves.
  void SetQuality(QualityLevel level);
  void ApplyQuality();
  static void SetResolution(QualityLevel level);

 private:
  void ResetToDefaults();

  bool isInit = false;
  bool _music = true;
  bool _sfx = true;
  bool _vibrator = false;
  bool _cloudSave = true;
  bool _sensetive = false;
  bool _fps = false;
  QualityLevel _quality = QualityLevel::High;
};

}  // namespace lf
