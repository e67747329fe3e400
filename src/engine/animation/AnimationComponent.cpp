#include "engine/animation/AnimationComponent.h"

#include <algorithm>
#include <cstdint>

#include "engine/app/Engine.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/scene/World.h"

namespace lf {

void FrameMemory::Add(const void* start, size_t bytes) {
  constexpr uintptr_t kLine = 64;
  const uintptr_t first = reinterpret_cast<uintptr_t>(start) & ~(kLine - 1);
  const uintptr_t end = reinterpret_cast<uintptr_t>(start) + bytes;
  for (uintptr_t line = first; line < end && count < kMostLines; line += kLine) {
    const void* address = reinterpret_cast<const void*>(line);
    if (std::find(lines.begin(), lines.begin() + count, address) == lines.begin() + count) lines[count++] = address;
  }
}

class AnimationRunner : public Tracked {
 public:
  AnimationRunner() {
    Engine::On(FramePhase::Animation).Add(this, [this] { Step(); });
  }

  void Add(AnimationComponent& component) {
    if (std::exchange(component.isInRunner, true)) return;
    Entry& entry = entries.emplace_back(Entry{&component, {}});
    // The block that tells whether the component lives is the first read of its step.
    entry.memory.Add(entry.component.Identity(), sizeof(void*));
    entry.memory.Add(&component, 2 * 64);
    entry.memory.Add(&component.Object(), 64);
    component.NoteFrameMemory(entry.memory);
  }

 private:
  struct Entry {
    Ref<AnimationComponent> component;
    FrameMemory memory;
  };

  // With many components, what each reads has left the caches since the last frame; so it is fetched while the few
  // components before it step.
  static constexpr size_t kAhead = 3;

  void Step() {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (i + kAhead < entries.size()) {
        const FrameMemory& ahead = entries[i + kAhead].memory;
        for (size_t line = 0; line < ahead.count; ++line) __builtin_prefetch(ahead.lines[line]);
      }
      AnimationComponent* component = entries[i].component.Get();
      if (!component || !component->IsActiveAndEnabled()) continue;
      const float seconds = (component->unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * component->speed;
      if (!Guarded(component, [&] { component->Advance(seconds); })) component->SetEnabled(false);
    }
    // As the world's lists of steps: only a component that has left comes off.
    World& world = World::Get();
    if (sweptAt == world.Leavings()) return;
    sweptAt = world.Leavings();
    std::erase_if(entries, [](const Entry& entry) {
      AnimationComponent* component = entry.component.Get();
      if (component) component->isInRunner = component->IsActiveAndEnabled();
      return !component || !component->isInRunner;
    });
  }

  std::vector<Entry> entries;
  uint64_t sweptAt = 0;
};

void AnimationComponent::Describe(Type<AnimationComponent>& t) {
  t.Field("speed", &AnimationComponent::speed).Field("unscaledTime", &AnimationComponent::unscaledTime);
}

void AnimationComponent::OnEnabled() { PerGame<AnimationRunner>().Add(*this); }

}  // namespace lf
