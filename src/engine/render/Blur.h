// Blurs a picture of the scene, for the backdrop of a page.
#pragma once

namespace lf {

class Texture;

struct BlurSettings {
  int halvings = 2;  // the work is done at the size halved this often
  // Pixels of the source between two samples of the first pass; the down-sampling's taps lie as far from its pixels
  // (0.75 of the source's pixels with the defaults), and each further pass reaches one pixel wider.
  float spread = 3.f;
  int passes = 3;  // each is one horizontal and one vertical run
};

// The result is opaque. Source and destination may differ in size, or be the same texture.
void Blur(const Texture& source, Texture& destination, const BlurSettings& settings = {});

}  // namespace lf
