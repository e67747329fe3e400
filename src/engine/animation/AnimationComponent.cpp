#include "engine/animation/AnimationComponent.h"

#include "engine/app/Engine.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/scene/World.h"

namespace lf {

class AnimationRunner : public Tracked {
 public:
  AnimationRunner() {
    Engine::On(FramePhase::Animation).Add(this, [this] { Step(); });
  }

  void Add(AnimationComponent& component) {
    if (!std::exchange(component.isInRunner, true)) components.emplace_back(&component);
  }

 private:
  void Step() {
    for (size_t i = 0; i < components.size(); ++i) {
      AnimationComponent* component = components[i].Get();
      if (!component || !component->IsActiveAndEnabled()) continue;
      const float seconds = (component->unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * component->speed;
      if (!Guarded(component, [&] { component->Advance(seconds); })) component->SetEnabled(false);
    }
    // As the world's lists of steps: only a component that has left comes off.
    World& world = World::Get();
    if (sweptAt == world.Leavings()) return;
    sweptAt = world.Leavings();
    std::erase_if(components, [](const Ref<AnimationComponent>& component) {
      if (component) component->isInRunner = component->IsActiveAndEnabled();
      return !component || !component->isInRunner;
    });
  }

  std::vector<Ref<AnimationComponent>> components;
  uint64_t sweptAt = 0;
};

void AnimationComponent::Describe(Type<AnimationComponent>& t) {
  t.Field("speed", &AnimationComponent::speed).Field("unscaledTime", &AnimationComponent::unscaledTime);
}

void AnimationComponent::OnEnabled() { PerGame<AnimationRunner>().Add(*this); }

}  // namespace lf
