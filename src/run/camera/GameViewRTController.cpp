/*
 * Copies the game view into a small global texture at a steady pace, as long as at least one
 * request is held. A requester gets the index of its slot and gives it back when it is done. The
 * controller's enabled state gates the drawing: a new request switches it on, and a check one
 * frame after a deletion switches it off if no slot is held. Init has to run first, as it makes
 * the camera and the texture and starts the loop.
 */
#include "run/camera/GameViewRTController.h"

#include "engine/app/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "run/camera/CameraController.h"

namespace lf {
namespace {

const RegisterTypes<GameViewRTController, GameViewRTRequest, GameViewRTRequest_Particle> registered;

void DeleteRequestIfPossible(int index) {
  // The controller may already be gone when a requester is disabled, for example while a scene is
  // cleared, so it is looked up without insisting on one.
  if (GameViewRTController* controller = GameViewRTController::Existing()) controller->DeleteRequest(index);
}

}  // namespace

void GameViewRTController::Describe(Type<GameViewRTController>& t) {
  t.Field("updateInterval", &GameViewRTController::updateInterval)
      .Field("downSampleScale", &GameViewRTController::downSampleScale);
}

void GameViewRTController::Init() {
  SetEnabled(true);
  // A quarter of the screen on each side by default: 1080 by 1920 gives a texture of 270 by 480.
  // Fractions are cut off below.
  const Vec2 size = Screen::Size() * downSampleScale;
  rCamera = Object().GetOrAddComponent<Camera>();
  rCamera->SetEnabled(false);
  // 16-bit colour is enough for what the effects show through; the engine's textures have no depth buffer.
  rCamera->targetTexture =
      std::make_shared<Texture>(TruncateToInt(size.x), TruncateToInt(size.y), TextureFormat::Rgb565);
  GlobalMaterial::SetTexture(kTextureName, rCamera->targetTexture);
  StartRoutine(RenderLoop());
  // Without this the view would be drawn twice until the first request came and went.
  checkRequestTask = StartRoutine(CheckRequest());
}

int GameViewRTController::AddRequest(SceneObject& requester) {
  SetEnabled(true);
  // A free slot is used again before the list grows. With slots 0 to 2 held and 1 deleted, the
  // next request gets 1.
  auto slot = std::find_if(requestArray.begin(), requestArray.end(), [](const auto& held) { return !held; });
  if (slot == requestArray.end()) slot = requestArray.emplace(slot);
  *slot = &requester;
  return static_cast<int>(slot - requestArray.begin());
}

void GameViewRTController::DeleteRequest(int index) {
  // The slot is emptied and not erased, because erasing would shift the later ones and make the
  // indices already handed out point to the wrong requests.
  requestArray.at(index) = nullptr;
  if (!checkRequestTask.IsRunning()) checkRequestTask = StartRoutine(CheckRequest());
}

Routine GameViewRTController::CheckRequest() {
  // Waiting a frame lets a request that follows a deletion at once keep the drawing on. One check
  // is enough for several deletions, as it looks at all slots when it wakes.
  co_await NextFrame();
  SetEnabled(std::any_of(requestArray.begin(), requestArray.end(), [](const auto& slot) { return bool(slot); }));
}

Routine GameViewRTController::RenderLoop() {
  while (true) {
    co_await Until([this] { return IsEnabled(); });
    // Waits for the frame's end and then for updateInterval, so the copy is renewed about every
    // 0.03 seconds at most and may lag a few frames behind the screen.
    co_await EndOfFrame();
    CameraController::RenderLikeMainCamera(*rCamera);
    co_await Seconds(updateInterval);
  }
}

void GameViewRTRequest::OnEnabled() { requestIndex = GameViewRTController::Instance().AddRequest(Object()); }

void GameViewRTRequest::OnDisabled() { DeleteRequestIfPossible(requestIndex); }

void GameViewRTRequest_Particle::OnStarted() {
  particle = &Object().RequireComponent<ParticleSystem>();
  // A looping system would not come to its end by itself, and the request is given back when the
  // system stops.
  particle->loop = false;
  particle->stopped.Add(this, [this] { EndRequest(); });
}

void GameViewRTRequest_Particle::OnFrame() {
  // The start of play is found by looking each frame; the flag keeps one playing from making a
  // second request.
  if (isParticlePlaying || !particle->IsPlaying()) return;
  requestIndex = GameViewRTController::Instance().AddRequest(Object());
  isParticlePlaying = true;
}

void GameViewRTRequest_Particle::EndRequest() {
  // Both the stop and the disabling lead here, and the flag lets only the first of them delete. By
  // the second call the slot may belong to another requester, whose request would be lost.
  if (std::exchange(isParticlePlaying, false)) DeleteRequestIfPossible(requestIndex);
}

}  // namespace lf
