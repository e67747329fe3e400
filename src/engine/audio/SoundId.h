// Names a sound event in code. An id is worked out from the event's path, so the two cannot drift apart.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace lf {

struct SoundId {
  // All zero is no sound.
  uint64_t high = 0;
  uint64_t low = 0;

  // The 128-bit FNV-1a hash of the path.
  static constexpr SoundId Of(std::string_view path) {
    __uint128_t hash = __uint128_t{0x6c62272e07bb0142} << 64 | 0x62b821756295c58d;
    for (const char letter : path) hash = (hash ^ static_cast<uint8_t>(letter)) * (__uint128_t{1} << 88 | 0x13b);
    return {static_cast<uint64_t>(hash >> 64), static_cast<uint64_t>(hash)};
  }

  auto operator<=>(const SoundId&) const = default;
};

}  // namespace lf
