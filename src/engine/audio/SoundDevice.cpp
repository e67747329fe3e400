#include "engine/audio/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Background.h"
#include "engine/core/Log.h"

namespace lf {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kStereo = 2;
constexpr int kForever = -1;

std::span<float> Samples(void* stream, int bytes) { return {static_cast<float*>(stream), bytes / sizeof(float)}; }

void ShapeChannel(int, void* stream, int bytes, void* shaper) {
  static_cast<ToneShaper*>(shaper)->Process(Samples(stream, bytes));
}

void ShapeMix(void*, Uint8* stream, int bytes) { SoftenPeaks(Samples(stream, bytes)); }

// Some sound systems print their own complaints to the terminal on a machine without a sound card, and the player
// would take them for the game's errors. Opening the device holds them back; the reason is logged as a warning.
class QuietTerminal {
 public:
  QuietTerminal() {
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    saved = dup(STDERR_FILENO);
    if (saved >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietTerminal() {
    if (saved < 0) return;
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;

 private:
  int saved = -1;  // the terminal's own descriptor while it is held back
};

// The reason, when the machine cannot play sound.
std::optional<std::string> OpenQuietly() {
  const QuietTerminal quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  // No change of format is allowed: the shaping counts on it, and SDL converts for the hardware.
  if (Mix_OpenAudioDevice(kMixSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0) return std::nullopt;
  std::string reason = SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return reason;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
  if (const std::optional<std::string> reason = OpenQuietly()) {
    Log::Warning("[Audio] Playing without sound: {}", *reason);
    return nullptr;
  }
  Mix_AllocateChannels(kChannelCount);
  Mix_SetPostMix(ShapeMix, nullptr);
  return std::unique_ptr<SoundDevice>(new SoundDevice());
}

SoundDevice::~SoundDevice() {
  for (int channel = 0; channel < kChannelCount; ++channel) Release(channel);
  loaded.clear();
  for (auto& [file, ahead] : prefetched) Mix_FreeChunk(ahead.get().samples);
  prefetched.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> SoundDevice::Play(const std::string& file, bool loop, Tone tone) {
  const auto free = std::ranges::find_if(channels, [](const Channel& channel) { return !channel.samples; });
  if (free == channels.end()) return std::nullopt;
  free->samples = Load(file, !loop);
  if (!free->samples) return std::nullopt;

  const int channel = static_cast<int>(free - channels.begin());
  free->shaper.Reset(tone);
  // The library drops a channel's effects whenever the channel stops.
  Mix_RegisterEffect(channel, ShapeChannel, nullptr, &free->shaper);
  Mix_PlayChannel(channel, free->samples.get(), loop ? kForever : 0);
  return channel;
}

void SoundDevice::SetTone(int channel, Tone tone) { channels[channel].shaper.GlideTo(tone); }

bool SoundDevice::HasFinished(int channel) const { return Mix_Playing(channel) == 0; }

void SoundDevice::Release(int channel) {
  Mix_HaltChannel(channel);
  channels[channel].samples.reset();
}

void SoundDevice::Prefetch(const std::string& file) {
  if (loaded.contains(file) || prefetched.contains(file)) return;
  // The library reads and converts a file without touching what is playing, so this may run beside the mixing.
  prefetched.emplace(file, std::async(std::launch::async, [file] {
                       YieldToFrames();
                       return ReadFile(file);
                     }));
}

bool SoundDevice::IsPrefetched(const std::string& file) const {
  const auto ahead = prefetched.find(file);
  return ahead == prefetched.end() || ahead->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

SoundDevice::Read SoundDevice::ReadFile(const std::string& file) {
  Mix_Chunk* samples = Mix_LoadWAV(file.c_str());
  return {samples, samples ? "" : SDL_GetError()};
}

std::shared_ptr<Mix_Chunk> SoundDevice::Load(const std::string& file, bool keep) {
  if (const auto known = loaded.find(file); known != loaded.end()) return known->second;
  Read read;
  if (const auto ahead = prefetched.find(file); ahead != prefetched.end()) {
    read = ahead->second.get();
    prefetched.erase(ahead);
  } else {
    read = ReadFile(file);
  }
  std::shared_ptr<Mix_Chunk> samples(read.samples, Mix_FreeChunk);
  if (!samples) Log::Error("[Audio] Cannot load {}: {}", file, read.error);
  if (keep || !samples) loaded[file] = samples;
  return samples;
}

}  // namespace lf
