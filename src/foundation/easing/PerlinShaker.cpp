#include "foundation/easing/PerlinShaker.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/easing/EaseUtility.h"
#include "foundation/helpers/MathExtensions.h"

namespace lf {
namespace {

constexpr float kNoiseFieldReach = 10.f;

struct Host {
  Ref<PerlinShaker> shaker;
};

// A straight walk through the noise field, from a random place in a random direction.
class NoiseWalk {
 public:
  // From -1 to 1.
  float Advance(float distance) {
    point += direction * distance;
    return Clamp(glm::perlin(point), -1.f, 1.f);
  }

 private:
  Vec2 point = Vector2Extension::RandomInSqaure() * kNoiseFieldReach;
  Vec2 direction = Vector2Extension::RandomOnCircle();
};

// Holds a transform away from where it would be, for as long as this lives.
class Displacement {
 public:
  explicit Displacement(Ref<Transform> target) : target(std::move(target)) {}
  ~Displacement() { Set({}); }

  void Set(Vec3 newOffset) {
    if (target && newOffset != offset) target->SetPosition(target->Position() - offset + newOffset);
    offset = newOffset;
  }

 private:
  Ref<Transform> target;
  Vec3 offset;
};

Routine Shake(Ref<Transform> target, Vec3 magnitude, float duration, float motion, bool slowsDown,
              bool ignoresTimeScale, EaseStyle easeStyle) {
  NoiseWalk x, y, z;
  Displacement displacement(target);
  for (float left = duration; target && left > 0.f;) {
    const float step = ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // Past its end the fade would grow again, and a long last frame would fling the target away.
    left = std::max(left - step, 0.f);
    const float share = left / duration;
    const float strength = share * EaseUtility::EasedLerp(0.f, 1.f, share, easeStyle);
    const float distance = motion * step * (slowsDown ? strength : 1.f);
    displacement.Set(Vec3(x.Advance(distance), y.Advance(distance), z.Advance(distance)) * strength * magnitude);
    co_await NextFrame();
  }
}

}  // namespace

PerlinShaker& PerlinShaker::Instance() {
  Ref<PerlinShaker>& shaker = PerGame<Host>().shaker;
  if (!shaker) {
    shaker = SceneObject::Create("PerlinShaker")->AddComponent<PerlinShaker>();
    Scenes::KeepAcrossScenes(shaker->Object());
  }
  return *shaker;
}

RoutineHandle PerlinShaker::ShakePosition(Transform& transform, Vec3 magnetude, float duration, float motion,
                                          bool isSexy, bool isIgnoreTimeScale, EaseStyle easeStyle) {
  return Instance().StartRoutine(Shake(&transform, magnetude, duration, motion, isSexy, isIgnoreTimeScale, easeStyle));
}

}  // namespace lf
