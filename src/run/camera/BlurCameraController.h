// A blurred picture of the scene, for the backdrop of a page.
#pragma once

#include <memory>

#include "foundation/SceneSingleton.h"

namespace lf {

class Camera;
class RawImage;
class Texture;

class RapidBlurEffect : public Component {
 public:
  static constexpr const char* kBlurShader = "blur";

  std::string ShaderName = kBlurShader;  // with any other, the picture is only copied
  int DownSampleNum = 2;                 // the work is done at the size halved this often
  float BlurSpreadSize = 3.f;
  int BlurIterations = 3;

  static void Describe(Type<RapidBlurEffect>& t);
  void OnRenderImage_Custom(const Texture& source, Texture& destination) const;
};

class BlurCameraController : public SceneSingleton<BlurCameraController> {
 public:
  Vec2 textureSize{360.f, 640.f};
  std::shared_ptr<Texture> blurRT_Finish;

  static void Describe(Type<BlurCameraController>& t);
  // The scenery is in the picture even while a page hides it.
  void Render();

 private:
  void OnCreated() override;

  Ref<Camera> blurCamera;
};

// Shows the scene, blurred, as it stood when this was enabled.
class BlurRenderOnce : public Component {
 public:
  Ref<RawImage> rawImage;

  static void Describe(Type<BlurRenderOnce>& t);

 private:
  void OnStarted() override;
  void OnEnabled() override { BlurCameraController::Instance().Render(); }
};

}  // namespace lf
