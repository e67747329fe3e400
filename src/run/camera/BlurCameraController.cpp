/*
 * Draws the scene on demand with a camera of its own and blurs the picture into a second texture,
 * which a page can show. BlurRenderOnce asks for a render whenever it is enabled, and its raw
 * image is given the finished texture when it starts. The controller makes both textures once, so
 * later renders fill the same ones and the image needs no new link.
 */
#include "run/camera/BlurCameraController.h"

#include "engine/reflect/Type.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/graphics/Image.h"
#include "run/camera/CameraController.h"
#include "stage/environment/EnvironmentManager.h"

namespace lf {
namespace {
const RegisterTypes<RapidBlurEffect, BlurCameraController, BlurRenderOnce> registered;
}

void RapidBlurEffect::Describe(Type<RapidBlurEffect>& t) {
  t.Field("ShaderName", &RapidBlurEffect::ShaderName)
      .Field("DownSampleNum", &RapidBlurEffect::DownSampleNum)
      .Field("BlurSpreadSize", &RapidBlurEffect::BlurSpreadSize)
      .Field("BlurIterations", &RapidBlurEffect::BlurIterations);
}

void RapidBlurEffect::OnRenderImage_Custom(const Texture& source, Texture& destination) const {
  if (ShaderName == kBlurShader) {
    Blur(source, destination, {.halvings = DownSampleNum, .spread = BlurSpreadSize, .passes = BlurIterations});
  } else {
    Graphics::Get().Copy(source, destination);
  }
}

void BlurCameraController::Describe(Type<BlurCameraController>& t) {
  t.Field("textureSize", &BlurCameraController::textureSize);
}

void BlurCameraController::OnCreated() {
  const auto newTexture = [this] {
    return std::make_shared<Texture>(RoundToInt(textureSize.x), RoundToInt(textureSize.y));
  };
  blurCamera = Object().GetOrAddComponent<Camera>();
  // Switched off so that the camera draws only when Render calls it, not with every frame.
  blurCamera->SetEnabled(false);
  blurCamera->targetTexture = newTexture();
  // A second texture of the same size, since the blur reads the camera's picture while it writes
  // its own.
  blurRT_Finish = newTexture();
}

void BlurCameraController::Render() {
  const EnvironmentManager* environment = EnvironmentManager::Existing();
  EnvironmentSet* hidden =
      environment && !environment->IsEnvironmentShow ? environment->GetCurrentEnvironmentSet() : nullptr;
  // Hidden scenery is shown just for this one draw and hidden again right after. When it is
  // already visible, or there is no environment, the pointer stays null and nothing is switched.
  if (hidden) hidden->SetShow(true);
  CameraController::RenderLikeMainCamera(*blurCamera);
  if (hidden) hidden->SetShow(false);
  Object().GetOrAddComponent<RapidBlurEffect>()->OnRenderImage_Custom(*blurCamera->targetTexture, *blurRT_Finish);
}

void BlurRenderOnce::Describe(Type<BlurRenderOnce>& t) { t.Field("rawImage", &BlurRenderOnce::rawImage); }

void BlurRenderOnce::OnStarted() { rawImage->SetTexture(BlurCameraController::Instance().blurRT_Finish); }

}  // namespace lf
