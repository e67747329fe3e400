/*
 * Projects the world through a perspective view and draws it, into a texture on request or into a
 * list that the caller has begun. Drawing and WorldToScreenPoint share one matrix, WorldToPixels,
 * and ScreenToWorldPoint undoes it by hand. Enabled cameras stand in a list per game, from which
 * the main one is picked.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/app/Screen.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

const RegisterTypes<Camera> registered;

struct EnabledCameras {
  std::vector<Camera*> list;
};

}  // namespace

void Camera::Describe(Type<Camera>& t) {
  t.Field("fieldOfView", &Camera::fieldOfView)
      .Field("background", &Camera::background)
      .Field("postProcessing", &Camera::postProcessing);
}

Camera* Camera::Main() {
  for (Camera* camera : PerGame<EnabledCameras>().list) {
    // Checked at each call, so giving the first camera a target texture hands the role to the next
    // one without.
    if (!camera->targetTexture) return camera;
  }
  return nullptr;
}

void Camera::Render() const {
  if (!targetTexture) throw std::logic_error("The camera has no texture to draw into");
  if (!Graphics::Get().DrawsPixels()) return;
  DrawList list;
  list.Begin(targetTexture->Width(), targetTexture->Height(), static_cast<float>(Time::UnscaledNow()));
  DrawWorld(list);
  Graphics::Get().GetRenderer()->Draw(list, targetTexture->Id(), background);
}

void Camera::DrawWorld(DrawList& list) const {
  const DrawContext view(list, WorldToPixels(list.Size()));
  for (WorldRenderer* renderer : RendererList::OfWorld().BackToFront()) {
    if (!(cullingMask & MaskOf(renderer->Object().layer))) continue;
    try {
      renderer->DrawWithin(view);
    } catch (const std::exception& error) {
      // A renderer that throws is logged, and those after it are still drawn.
      Log::Exception(error, renderer);
    }
  }
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec4 point = WorldToPixels(Screen::Size()) * Vec4(world, 1.f);
  // w is the distance along the view: 0 cannot be divided by, and behind the camera it is
  // negative.
  return point.w == 0.f ? Vec3() : Vec3(Vec2(point) / point.w, point.w);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 offset = (Vec2(screen) - Screen::Size() * 0.5f) * screen.z / FocalLength(Screen::Size().y);
  return GetTransform().Position() + GetTransform().Rotation() * Vec3(offset, screen.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return WorldToScreenPoint(world) / Vec3(Screen::Size(), 1.f); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return ScreenToWorldPoint(viewport * Vec3(Screen::Size(), 1.f));
}

// A camera that is disabled and enabled again goes to the end, behind the others.
void Camera::OnEnabled() { PerGame<EnabledCameras>().list.push_back(this); }

void Camera::OnDisabled() { std::erase(PerGame<EnabledCameras>().list, this); }

float Camera::FocalLength(float targetHeight) const {
  return targetHeight * 0.5f / std::tan(Clamp(fieldOfView, 1.f, 179.f) * 0.5f * kDegToRad);
}

Mat4 Camera::WorldToPixels(Vec2 targetSize) const {
  const float focalLength = FocalLength(targetSize.y);
  // The third column adds half the target times z and copies z into w for the division. At 1920 x
  // 1080 and 90 degrees the focal length is 540, so (1, 0, 2) in the camera's axes becomes (2460,
  // 1080, 2, 2), which is pixel (1230, 540).
  const Mat4 projection({focalLength, 0.f, 0.f, 0.f}, {0.f, focalLength, 0.f, 0.f}, {targetSize * 0.5f, 1.f, 1.f},
                        Vec4(0.f));
  const Mat4 turn = glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
  return projection * glm::translate(turn, -GetTransform().Position());
}

}  // namespace lf
