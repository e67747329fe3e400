/*
 * Makes a fixed ring of ghost sprites once and lets them take turns marking where the body has
 * been. While the trail is enabled their container has no parent, so placed ghosts stay put as the
 * body moves on; disabling it on a live body gathers them back under the body, hidden. OnFrame
 * picks the next ghost and Place gives it the body's current look and a new fade.
 */
#include "run/visuals/SpriteGhostTrail.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace lf {
namespace {

const RegisterTypes<SpriteGhostTrail> registered;

constexpr int kGhostLayer = 8;

}  // namespace

void SpriteGhostTrail::Describe(Type<SpriteGhostTrail>& t) {
  using G = SpriteGhostTrail;
  t.Field("color", &G::color)
      .Field("colorEnd", &G::colorEnd)
      .Field("enableOnAwake", &G::enableOnAwake)
      .Field("updateInterval", &G::updateInterval)
      .Field("ghosts", &G::ghosts)
      .Field("material", &G::material)
      .Field("fadeOutTime", &G::fadeOutTime);
}

void SpriteGhostTrail::OnCreated() {
  _spriteRenderer = &Object().RequireComponent<SpriteRenderer>();
  _ghostContainer = SceneObject::Create(Object().name + "-Ghosts", &Object());
  _ghostContainer->layer = kGhostLayer;
  // At least one ghost is made even for a count of 0, since OnFrame takes the index modulo the
  // number of ghosts.
  for (int index = 0; index < std::max(ghosts, 1); ++index) {
    SceneObject& object = *SceneObject::Create(Format("Ghost-{}", index), _ghostContainer.Get());
    object.layer = kGhostLayer;
    object.SetActive(false);
    SpriteRenderer& ghost = *object.AddComponent<SpriteRenderer>();
    ghost.material = material;
    ghost.sprite = _spriteRenderer->sprite;
    ghost.color = color;
    ghost.sortingLayer = _spriteRenderer->sortingLayer;
    ghost.sortingOrder = _spriteRenderer->sortingOrder - 1;
    _ghostRenderers.emplace_back(&ghost);
  }
  // Comes last because OnEnabled and OnDisabled use the container and the ghosts.
  SetEnabled(enableOnAwake);
}

// The ghosts come out where the last disabling left them, on the body; each is placed again in its turn.
void SpriteGhostTrail::OnEnabled() {
  _ghostContainer->SetParent(nullptr);
  for (const Ref<SpriteRenderer>& ghost : _ghostRenderers) ghost->Object().SetActive(true);
}

void SpriteGhostTrail::OnFrame() {
  _currentTime += Time::Delta();
  if (_currentTime <= updateInterval) return;
  _currentTime = 0.f;
  // The index advances before use, so from 0 four ghosts are placed in the order 1, 2, 3, 0. At an
  // interval of 0.1 a ghost's turn returns after roughly 0.4 seconds, later than its 0.3 second
  // fade ends.
  _ghostIndex = (_ghostIndex + 1) % _ghostRenderers.size();
  Place(*_ghostRenderers[_ghostIndex]);
}

// A body that is switched off, as when it goes back to its pool, leaves its ghosts to fade where they are.
void SpriteGhostTrail::OnDisabled() {
  // The container then stays without a parent, which is why OnDestroyed has to destroy it
  // separately.
  if (!Object().IsActive() || Object().IsBeingDestroyed()) return;
  _currentTime = 0.f;
  _ghostIndex = 0;
  _ghostContainer->SetParent(&Object());
  for (const Ref<SpriteRenderer>& ghost : _ghostRenderers) {
    ghost->Object().SetActive(false);
    PutOnBody(*ghost);
    // Hidden, its fade would only run out unseen.
    KillTweens(ghost.Get());
    // The fade was stopped partway, so the colour is set to its end by hand; otherwise the ghost
    // would reappear half faded.
    ghost->color = colorEnd;
  }
}

void SpriteGhostTrail::Place(SpriteRenderer& ghost) const {
  PutOnBody(ghost);
  // A ghost whose turn comes early may still be fading, and two tweens would then drive one
  // colour.
  KillTweens(&ghost);
  TweenColor(ghost, colorEnd, fadeOutTime).From(color).SetEase(Ease::Linear);
}

void SpriteGhostTrail::PutOnBody(SpriteRenderer& ghost) const {
  ghost.GetTransform().SetPosition(GetTransform().Position());
  ghost.GetTransform().SetRotation(GetTransform().Rotation());
  ghost.GetTransform().SetLocalScale(GetTransform().LocalScale());
  ghost.sprite = _spriteRenderer->sprite;
  ghost.flipX = _spriteRenderer->flipX;
  ghost.flipY = _spriteRenderer->flipY;
}

}  // namespace lf
