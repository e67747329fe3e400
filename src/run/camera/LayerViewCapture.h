// Takes a small picture of one render layer, so that particles can start from the shape of a boss or of the hero.
#pragma once

#include <memory>

#include "foundation/SceneSingleton.h"

namespace lf {

class Camera;
class Texture;

class LayerViewCapture : public SceneSingleton<LayerViewCapture> {
 public:
  static constexpr int sampleSize = 256;
  static constexpr int kBossLayer = 10;

  void Init() {}
  void SetTargetLayer(int layer);
  void Render();
  // Always the same texture, which the next capture overwrites.
  std::shared_ptr<Texture> ResultTexture(int layer);

 private:
  void OnCreated() override;

  Ref<Camera> rCamera;
};

}  // namespace lf
