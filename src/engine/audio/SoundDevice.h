// The machine's sound output: a fixed set of channels, each playing one sound file.
#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Shaping.h"

struct Mix_Chunk;

namespace lf {

class SoundDevice {
 public:
  // Nothing, and a warning, on a machine that cannot play sound.
  static std::unique_ptr<SoundDevice> Open();
  ~SoundDevice();

  // Gives a channel, which is the caller's until Release; none if all are taken or the file cannot be read.
  std::optional<int> Play(const std::string& file, bool loop, Tone tone);
  // Reads the file on a thread of its own; the next Play of it takes what was read, and waits for it if need be.
  void Prefetch(const std::string& file);
  // False while a prefetch of the file is still reading it.
  bool IsPrefetched(const std::string& file) const;
  void SetTone(int channel, Tone tone);
  bool HasFinished(int channel) const;
  void Release(int channel);

 private:
  static constexpr int kChannelCount = 48;

  struct Channel {
    std::shared_ptr<Mix_Chunk> samples;  // set while the channel is taken
    ToneShaper shaper;
  };

  SoundDevice() = default;
  std::shared_ptr<Mix_Chunk> Load(const std::string& file, bool keep);

  std::array<Channel, kChannelCount> channels;
  // Effects stay once loaded, and so does the failure to load. Music is large and goes when it stops.
  std::map<std::string, std::shared_ptr<Mix_Chunk>> loaded;
  // Files being read ahead of their Play. Declared last, so that the device waits for them before anything else goes.
  struct Read {
    Mix_Chunk* samples = nullptr;
    std::string error;  // when there are none
  };
  static Read ReadFile(const std::string& file);
  std::map<std::string, std::future<Read>> prefetched;
};

}  // namespace lf
