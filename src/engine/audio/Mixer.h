// Plays the sound events of content/audio/mix.json on their buses. Without a sound device it is silent, but keeps
// account of loops and of what was played.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundId.h"
#include "engine/audio/Tone.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace lf {

class ContentNode;
class SoundDevice;

// Changes are heard from the end of the frame, also on sounds that are already playing.
struct AudioBus {
  bool muted = false;
  float volume = 1.f;
};

// One playing of a sound. Stopping an empty or finished one does nothing.
enum class SoundInstance { None };

enum class StopMode { AllowFadeOut, Immediate };

class Mixer : public Tracked {
 public:
  static Mixer& Get();
  Mixer();
  ~Mixer() override;

  // An unknown sound logs an error and plays nothing.
  void PlayOneShot(SoundId id);
  void PlayOneShot(std::string_view path);
  SoundInstance Start(SoundId id);
  void Stop(SoundInstance instance, StopMode mode);
  // Begins to read the sound's file on a thread of its own, so that a later Start need not read it in its frame: a
  // piece of music takes 30 to 40 ms. Nothing is heard; an unknown sound does nothing.
  void Prepare(SoundId id);
  // False while what Prepare began is still being read, which a Start would wait for.
  bool IsPrepared(SoundId id) const;

  // These throw on a name that the mix does not have.
  AudioBus& Bus(std::string_view path);
  void SetParameter(std::string_view name, float value);
  float Parameter(std::string_view name) const;

  // How often the sound was asked for, whether or not it could be heard.
  int PlayCount(SoundId id) const;
  // Each one-shot asked for by its path, as it is asked for: what else had changed by then.
  Event<std::string_view> oneShotAsked;
  // How each copy sounds now, oldest first. Without a device, only a loop lasts beyond its frame.
  std::vector<Tone> Playing(SoundId id) const;

 private:
  struct Sound {
    std::string path;
    const AudioBus* bus = nullptr;
    bool loops = false;
    int copies = 1;
    float fadeIn = 0.f;  // seconds
    float fadeOut = 0.f;
    int playCount = 0;
    std::optional<double> lastStart;
  };

  struct Voice {
    SoundInstance instance;
    const Sound* sound;
    std::optional<int> channel;
    float fade;
    std::optional<float> fadeOut;  // seconds; set once it is stopped
  };
  using Voices = std::vector<Voice>;

  // The global parameter, which muffles one bus.
  struct Muffling {
    std::string name;
    const AudioBus* bus = nullptr;
    std::vector<float> cutoffs;  // hertz at the values 0, 1, 2...
    float hold = 0.f;            // seconds after which a new value has worn off
    float value = 0.f;
    float holdLeft = 0.f;
    float heardValue = 0.f;  // follows `value` slowly

    float Cutoff() const;
  };

  void ReadMix(const ContentNode& mix);
  void ReadGroup(const ContentNode& group);
  const AudioBus& ReadBus(const ContentNode& path) const;
  void CheckParameter(std::string_view name) const;
  Sound* Request(SoundId id);
  SoundInstance StartVoice(Sound& sound);
  static std::string FileOf(const Sound& sound);
  void MakeRoomFor(const Sound& sound);
  void Update();
  bool IsOver(const Voice& voice) const;
  Voices::iterator Remove(Voices::iterator voice);
  void Advance(Voice& voice, float seconds);
  Tone ToneOf(const Voice& voice) const;

  std::map<std::string, AudioBus, std::less<>> buses;
  std::map<SoundId, Sound> sounds;
  Muffling muffling;
  Voices voices;  // oldest first
  int startedVoices = 0;
  std::unique_ptr<SoundDevice> device;
};

}  // namespace lf
