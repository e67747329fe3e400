// The player's settings.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: load and save the settings, and add vibration, cloud save, sensitivity, frame rate and quality.
class SettingManager : public SceneSingleton<SettingManager> {
 public:
  // The setters take effect at once and do not save.
  bool Music() const { return _music; }
  void SetMusic(bool value);
  bool Sfx() const { return _sfx; }
  void SetSfx(bool value);

 private:
  bool _music = true;
  bool _sfx = true;
};

}  // namespace lf
