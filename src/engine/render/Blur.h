// Blurs a picture of the scene, for the backdrop of a page.
#pragma once

namespace lf {

class Texture;

struct BlurSettings {
  int halvings = 2;    // the work is done at the size halved this often
  float spread = 3.f;  // pixels of the source between two samples of the first pass; each further pass reaches wider
  int passes = 3;      // each is one horizontal and one vertical run
};

// The result is opaque. Source and destination may differ in size, or be the same texture.
void Blur(const Texture& source, Texture& destination, const BlurSettings& settings = {});

}  // namespace lf
