/*
 * Turns game states into music and player settings into mutes, all through the mixer. A MusicState
 * becomes a sound id in MusicFor, which preparing, polling and starting share, so they agree on
 * the track while the chapter stays the same. RefreshMusic and StopMusic keep the last id and its
 * instance in step; the mutes act on buses and leave both alone.
 */
#include "app/audio/AudioController.h"

#include <utility>

#include "app/SettingManager.h"
#include "engine/audio/Mixer.h"
#include "engine/reflect/Type.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"

namespace lf {
namespace {

namespace Events = AudioDefine::Events;

const RegisterTypes<AudioController> registered;

// Not among kEffectBuses, so music and effects mute independently.
constexpr std::string_view kMusicBus = "bus:/BGM";
constexpr std::string_view kEffectBuses[] = {"bus:/UI",     "bus:/Play",   "bus:/PlayMajor",
                                             "bus:/Delays", "bus:/Reverb", "bus:/Reverbs Small"};

// The rows do not follow the numbers of the tracks: W02 takes 9_10 and W03 takes 3_4. An id
// without a row, such as W01, gets BGM_Music_Fight.
constexpr std::pair<std::string_view, SoundId> kFightMusicByEnvironment[] = {
    {"W02", Events::BGM_Music_Fight_9_10},  {"W03", Events::BGM_Music_Fight_3_4},
    {"W04", Events::BGM_Music_Fight_5_6},   {"W05", Events::BGM_Music_Fight_7_8},
    {"W06", Events::BGM_Music_Fight_11_12}, {"W07", Events::BGM_Music_Fight_13_14},
    {"W08", Events::BGM_Music_Fight_15_16}, {"W09", Events::BGM_Music_Fight_17_18},
    {"W10", Events::BGM_Music_Fight_19_20}, {"W11", Events::BGM_Music_Cristmas}};

// Dead shares the default with Main, so going from one to the other restarts nothing.
SoundId MusicFor(AudioController::MusicState state) {
  switch (state) {
    case AudioController::MusicState::Boss: return Events::BGM_Music_Boss;
    case AudioController::MusicState::Fight:
      return AudioController::GetBGMByChapter(ChapterManager::Instance().currentChapter.get());
    default: return Events::BGM_Music_Main;
  }
}

std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void AudioController::PlayOneShot(SoundId assetName) { Mixer::Get().PlayOneShot(assetName); }

void AudioController::PlayOneShot(std::string_view assetName) { Mixer::Get().PlayOneShot(assetName); }

// Leaves lastMusicKey alone, so the later RefreshMusic still sees a change and starts the track.
void AudioController::PrepareMusic(MusicState musicState) {
  const SoundId music = MusicFor(musicState);
  if (music != lastMusicKey) Mixer::Get().Prepare(music);
}

bool AudioController::IsMusicReady(MusicState musicState) const {
  return Mixer::Get().IsPrepared(MusicFor(musicState));
}

void AudioController::RefreshMusic(MusicState musicState) {
  const SoundId music = MusicFor(musicState);
  if (music == lastMusicKey) return;
  Mixer::Get().Stop(Music_Event, StopMode::AllowFadeOut);
  // Reset before the start, so the new track does not begin under a near-death value left by the
  // old one.
  SetMusicParmeter(0.f);
  Music_Event = Mixer::Get().Start(music);
  lastMusicKey = music;
}

// A null chapter matches no row and gets the fallback.
SoundId AudioController::GetBGMByChapter(const ChapterDataBase* chapter) {
  for (const auto& [environmentId, music] : kFightMusicByEnvironment) {
    if (chapter && chapter->environmentId == environmentId) return music;
  }
  return Events::BGM_Music_Fight;
}

void AudioController::StopMusic() {
  Mixer::Get().Stop(std::exchange(Music_Event, SoundInstance::None), StopMode::Immediate);
  // Without this, RefreshMusic would take the stopped track for the playing one and return early.
  lastMusicKey = {};
}

void AudioController::SetMusicParmeter(float value) {
  // RefreshMusic calls this between stopping and starting, where an escaping failure would leave
  // silence.
  Guarded(this, [&] { Mixer::Get().SetParameter(musicParamater, value); });
}

void AudioController::SetMusicVolume(float volume) { Mixer::Get().Bus(kMusicBus).volume = volume; }

void AudioController::ApplyMusicState(bool isMute) {
  Mixer::Get().Bus(kMusicBus).muted = isMute;
  Log::Info("靜音樂: {}", TrueOrFalse(isMute));
}

void AudioController::ApplySFXState(bool isMute) {
  for (const std::string_view bus : kEffectBuses) Mixer::Get().Bus(bus).muted = isMute;
  Log::Info("靜音效: {}", TrueOrFalse(isMute));
}

// The settings are read on each call: with Sfx on and Music off, false unmutes the effects and
// keeps the music muted. Calls are not counted, so a single false ends several trues.
void AudioController::SetForceMuteAudioTemporary(bool isForceMute) {
  ApplySFXState(isForceMute || !SettingManager::Instance().Sfx());
  ApplyMusicState(isForceMute || !SettingManager::Instance().Music());
}

}  // namespace lf
