/*
 * Lets the label lay its text out in font units and turns the result into world units, ten to one,
 * for the bounds and for each quad drawn.
 */
#include "engine/text/WorldText.h"

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"

namespace lf {
namespace {

constexpr float kDefaultFontSize = 5.f;

const RegisterTypes<WorldText> registered;

Rect ToWorldUnits(const Rect& rect) {
  return {rect.min * WorldText::kWorldUnitsPerFontUnit, rect.size * WorldText::kWorldUnitsPerFontUnit};
}

}  // namespace

void WorldText::Describe(Type<WorldText>& t) {
  t.Base<TextLabel>().Base<WorldRenderer>().Field("color", &WorldText::color).Field("size", &WorldText::size);
}

WorldText::WorldText() { SetFontSize(kDefaultFontSize); }

Rect WorldText::Bounds() { return ToWorldUnits(Arranged().Bounds()); }

void WorldText::Draw(const DrawContext& context) {
  for (const TextQuad& quad : BuildQuads(color, context.Scale() * kWorldUnitsPerFontUnit)) {
    const Rect rect = ToWorldUnits(quad.rect);
    // A sprite's region is asked for at the ratio of drawn to own width: 1 unit drawn from a
    // sprite 2 wide gives 0.5.
    const TextureRegion region =
        quad.sprite ? context.RegionOf(*quad.sprite, rect.size.x / quad.sprite->Size().x) : quad.region;
    context.list.AddQuad(region, context.ToPixels(rect), quad.color);
  }
}

}  // namespace lf
