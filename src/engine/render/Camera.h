// A perspective view along its object's +z axis. The main camera draws the screen; any camera, enabled or not,
// draws into a texture when asked.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lf {

class DrawList;
class Texture;

class Camera : public Component {
 public:
  static constexpr uint32_t kAllLayers = ~0u;
  static constexpr uint32_t MaskOf(int layer) { return 1u << layer; }

  float fieldOfView = 60.f;           // vertical, in degrees
  Color background = Color::Clear();  // the screen ignores its alpha
  uint32_t cullingMask = kAllLayers;  // a bit for each object layer that is drawn
  bool postProcessing = false;        // only stored: the game has no such effects
  std::shared_ptr<Texture> targetTexture;

  static void Describe(Type<Camera>& t);
  // Of the enabled cameras without a target texture, the one that was enabled first. May be null.
  static Camera* Main();

  // Draws into `targetTexture` now. The view is as high as on the screen and as wide as the texture's shape makes it.
  void Render() const;
  void DrawWorld(DrawList& list) const;

  // The z of a screen or viewport point is its distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // Pixels that one unit covers at a distance of 1.
  float FocalLength(float targetHeight) const;
  Mat4 WorldToPixels(Vec2 targetSize) const;
};

}  // namespace lf
