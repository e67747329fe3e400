// The game's one front to the mixer: music by state and area, one-shot sounds, and the mutes of the settings and of
// advertisements.
#pragma once

#include <string_view>

#include "app/audio/AudioDefine.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class ChapterDataBase;
enum class SoundInstance;

class AudioController : public SceneSingleton<AudioController> {
 public:
  enum class MusicState { Main, Fight, Boss, Dead };

  static constexpr std::string_view musicParamater = "Player Health";

  void PlayOneShot(SoundId assetName);
  void PlayOneShot(std::string_view assetName);

  // Music that is playing already goes on; any other fades out under the new one.
  void RefreshMusic(MusicState musicState);
  // Reads the state's music ahead of the RefreshMusic that will start it, off the main thread.
  void PrepareMusic(MusicState musicState);
  // Whether the music that PrepareMusic began to read can start without waiting for it.
  bool IsMusicReady(MusicState musicState) const;
  static SoundId GetBGMByChapter(const ChapterDataBase* chapter);
  void StopMusic();
  // 0 in normal play, 1 near death, 2 while the continue is on offer. It never fails its caller.
  void SetMusicParmeter(float value);
  void SetMusicVolume(float volume);

  void ApplyMusicState(bool isMute);
  void ApplySFXState(bool isMute);
  // Mutes everything, or goes back to what the player's settings say.
  void SetForceMuteAudioTemporary(bool isForceMute);

 private:
  SoundId lastMusicKey;
  SoundInstance Music_Event{};
};

}  // namespace lf
