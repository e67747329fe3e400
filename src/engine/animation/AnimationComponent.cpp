#include "engine/animation/AnimationComponent.h"

#include "engine/app/Engine.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"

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
    std::erase_if(components, [](const Ref<AnimationComponent>& component) {
      if (component) component->isInRunner = component->IsActiveAndEnabled();
      return !component || !component->isInRunner;
    });
  }

  std::vector<Ref<AnimationComponent>> components;
};

void AnimationComponent::Describe(Type<AnimationComponent>& t) {
  t.Field("speed", &AnimationComponent::speed).Field("unscaledTime", &AnimationComponent::unscaledTime);
}

void AnimationComponent::OnEnabled() { PerGame<AnimationRunner>().Add(*this); }

}  // namespace lf
