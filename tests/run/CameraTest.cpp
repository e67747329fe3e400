/*
 * Checks the camera rig's shake and reset, and the cameras that render into textures, by running
 * frames and reading pixels back. Objects are spawned from JSON with their own cameras disabled,
 * and the controllers decide when those draw. At a 60 degree field of view, a camera at z -8.66
 * sees about 5 units above and below the origin, since 8.66 * tan(30) is 5.
 */
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "run/camera/BlurCameraController.h"
#include "run/camera/CameraController.h"
#include "run/camera/GameViewRTController.h"
#include "run/camera/LayerViewCapture.h"
#include "support/DrawingTest.h"

namespace lf {
namespace {

using CameraRigTest = DrawingTest;

TEST_F(CameraRigTest, AResetInMidShakeLeavesTheRigCentred) {
  Spawn(R"({"CameraController": {"shakeData_hard": {"magnetude": 1, "duration": 1, "motion": 20}}})");
  CameraController& rig = CameraController::Instance();
  rig.SetFOV(1.2f);
  rig.ShakeCamera(CameraController::ShakeStrengh::Hard);
  RunSeconds(0.2f);
  // SetFOV takes a factor on the normal 60 degrees: 60 * 1.2 is 72.
  EXPECT_FLOAT_EQ(camera.fieldOfView, 72.f);
  EXPECT_NE(rig.GetTransform().LocalPosition(), Vec3(0.f));

  rig.ResetCamera();
  // The hard shake lasts one second, so this wait would show any part of it that went on moving
  // the rig after the reset.
  RunSeconds(1.f);
  EXPECT_EQ(camera.fieldOfView, 60.f);
  EXPECT_EQ(rig.GetTransform().LocalPosition(), Vec3(0.f));
}

TEST_F(CameraRigTest, TheGameViewIsCopiedOnlyWhileItIsAskedFor) {
  auto& view = Spawn(R"({"z": -8.66, "Camera": {"enabled": false}, "GameViewRTController": {}})")
                   .RequireComponent<GameViewRTController>();
  SceneObject& square = Spawn(R"({"SpriteRenderer": "white"})");
  view.Init();
  RunFrames(2);
  EXPECT_FALSE(view.IsEnabled());

  EXPECT_EQ(view.AddRequest(square), 0);
  SceneObject& second = Spawn(R"({"GameViewRTRequest": {}})");
  // The second object's request is still open, so taking back request 0 must not stop the copying.
  view.DeleteRequest(0);
  RunFrames(5);
  EXPECT_TRUE(view.IsEnabled());
  EXPECT_THAT(GlobalMaterial::GetTexture("_GameViewRT")->Read().At(25, 25), LooksLike("#fff"));
  EXPECT_EQ(GlobalMaterial::GetTexture("_GameViewRT")->Format(), TextureFormat::Rgb565);

  // The freed number is handed out again.
  EXPECT_EQ(view.AddRequest(square), 0);
  view.DeleteRequest(0);
  // Deactivating the object withdraws the request its component made, with no DeleteRequest call.
  second.SetActive(false);
  RunFrames(2);
  EXPECT_FALSE(view.IsEnabled());
}

TEST_F(CameraRigTest, ALayerCaptureSeesOneLayerAndTheBlurSeesAll) {
  Spawn(R"({"z": -8.66, "Camera": {"enabled": false}, "LayerViewCapture": {}})");
  Spawn(R"({"z": -8.66, "Camera": {"enabled": false}, "BlurCameraController": {"textureSize": 200}})");
  Spawn(R"({"layer": 12, "SpriteRenderer": "white"})");
  EXPECT_EQ(LayerViewCapture::Instance().ResultTexture(12)->Read().At(128, 128).a, 255);
  EXPECT_EQ(LayerViewCapture::Instance().ResultTexture(10)->Read().At(128, 128).a, 0);

  BlurCameraController::Instance().Render();
  // The accepted range is 58 to 198, so neither black nor full white passes at this pixel: it has
  // to be a blend.
  EXPECT_NEAR(BlurCameraController::Instance().blurRT_Finish->Read().At(120, 100).r, 128, 70);
}

}  // namespace
}  // namespace lf
