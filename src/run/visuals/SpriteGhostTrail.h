// After-images of a body that is a single sprite: a few copies take turns to stay behind and fade.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace lf {

class SpriteRenderer;

class SpriteGhostTrail : public Component {
 public:
  Color color{0.5f, 0.5f, 0.5f, 0.5f};
  Color colorEnd = Color::Black();
  bool enableOnAwake = true;
  float updateInterval = 0.1f;
  int ghosts = 4;
  Material material;
  float fadeOutTime = 0.3f;

  static void Describe(Type<SpriteGhostTrail>& t);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;
  // The ghosts may be outside the body by then.
  void OnDestroyed() override { Destroy(_ghostContainer.Get()); }
  // Leaves it behind with a fresh fade.
  void Place(SpriteRenderer& ghost) const;
  // The body's pose and picture.
  void PutOnBody(SpriteRenderer& ghost) const;

  Ref<SpriteRenderer> _spriteRenderer;
  std::vector<Ref<SpriteRenderer>> _ghostRenderers;
  Ref<SceneObject> _ghostContainer;
  float _currentTime = 0.f;
  size_t _ghostIndex = 0;
};

}  // namespace lf
