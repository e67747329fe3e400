/*
 * Shows the sprites of an atlas one after another over a fixed 1.8 seconds, whatever their number;
 * PlayLogoAnimation starts the routine and returns its handle, which the splash awaits before it
 * goes on.
 */
#include "app/splash/IconAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/helpers/DesignValues.h"

namespace lf {
namespace {

const RegisterTypes<IconAnimation> registered;

constexpr float kLogoSeconds = 1.8f;

}  // namespace

void IconAnimation::Describe(Type<IconAnimation>& t) {
  t.Field("atlas", &IconAnimation::atlas).Field("logo", &IconAnimation::logo);
}

RoutineHandle IconAnimation::PlayLogoAnimation() { return StartRoutine(PlaySheet(kLogoSeconds)); }

Routine IconAnimation::PlaySheet(float totalTime) {
  // A copy, so that sorting leaves the order in the shared atlas alone.
  std::vector<std::shared_ptr<Sprite>> sprites = atlas->spriteList;
  std::ranges::sort(sprites, {}, &Sprite::Name);
  const float lastIndex = static_cast<float>(sprites.size()) - 1.f;

  // Each frame is rasterised a frame before it shows, so that none shows coarse first.
  int prepared = -1;
  for (float elapsed = 0.f; elapsed < totalTime;) {
    // Without sprites the loop still runs for its full time, so the splash keeps its pace.
    if (!sprites.empty()) {
      // With 10 sprites lastIndex is 9, so at 0.9 of 1.8 seconds this is 4.5, floored to sprite 4.
      const int index = FloorToInt(lastIndex * elapsed / totalTime);
      logo->SetSprite(sprites[index]);
      // With 10 sprites the first pass prepares 0 and 1. Later passes add what has newly come
      // within reach, catching up when a slow frame skips some; the min keeps prepared + 1 inside
      // the list.
      for (; prepared < std::min(index + 1, static_cast<int>(lastIndex)); ++prepared)
        logo->Prepare(*sprites[prepared + 1]);
    }
    elapsed += Time::Delta();
    co_await NextFrame();
  }
}

}  // namespace lf
