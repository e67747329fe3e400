// How loud and how bright one playing sound is.
#pragma once

namespace lf {

struct Tone {
  static constexpr float kOpen = 20000.f;

  float gain = 1.f;
  float cutoff = kOpen;  // hertz; what lies above is muffled
};

}  // namespace lf
