#include "app/SettingManager.h"

#include "app/audio/AudioController.h"

namespace lf {

void SettingManager::SetMusic(bool value) {
  _music = value;
  AudioController::Instance().ApplyMusicState(!value);
}

void SettingManager::SetSfx(bool value) {
  _sfx = value;
  AudioController::Instance().ApplySFXState(!value);
}

}  // namespace lf
