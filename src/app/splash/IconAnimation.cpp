#include "app/splash/IconAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/helpers/DesignValues.h"

namespace lf {
namespace {

const RegisterTypes<IconAnimation> registered;

constexpr float kLogoSeconds = 0.8f;

}  // namespace

void IconAnimation::Describe(Type<IconAnimation>& t) {
  t.Field("atlas", &IconAnimation::atlas).Field("logo", &IconAnimation::logo);
}

RoutineHandle IconAnimation::PlayLogoAnimation() { return StartRoutine(PlaySheet(kLogoSeconds)); }

Routine IconAnimation::PlaySheet(float totalTime) {
  std::vector<std::shared_ptr<Sprite>> sprites = atlas->spriteList;
  std::ranges::sort(sprites, {}, &Sprite::Name);
  const float lastIndex = static_cast<float>(sprites.size()) - 1.f;

  for (float elapsed = 0.f; elapsed < totalTime;) {
    if (!sprites.empty()) logo->SetSprite(sprites[FloorToInt(lastIndex * elapsed / totalTime)]);
    elapsed += Time::Delta();
    co_await NextFrame();
  }
}

}  // namespace lf
