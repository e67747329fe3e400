/*
 * Draws one render layer on demand into a small square texture, with a camera that OnCreated sets
 * up. ResultTexture chooses the layer, draws it and hands out the target, so a picture must be
 * used before the next request.
 */
#include "run/camera/LayerViewCapture.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "run/camera/CameraController.h"

namespace lf {
namespace {
const RegisterTypes<LayerViewCapture> registered;
}

void LayerViewCapture::OnCreated() {
  rCamera = Object().GetOrAddComponent<Camera>();
  // Disabled, so that the camera draws when Render asks for it and not with every frame.
  rCamera->SetEnabled(false);
  rCamera->targetTexture = std::make_shared<Texture>(sampleSize, sampleSize);
  SetTargetLayer(kBossLayer);
}

void LayerViewCapture::SetTargetLayer(int layer) { rCamera->cullingMask = Camera::MaskOf(layer); }

void LayerViewCapture::Render() { CameraController::RenderLikeMainCamera(*rCamera); }

std::shared_ptr<Texture> LayerViewCapture::ResultTexture(int layer) {
  SetTargetLayer(layer);
  Render();
  return rCamera->targetTexture;
}

}  // namespace lf
