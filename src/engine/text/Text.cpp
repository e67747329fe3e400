/*
 * Draws a label's quads as a UI mesh and reports its preferred size to layouts. Draw checks first
 * whether the scale or the atlas has changed since the mesh was built and marks it dirty, before
 * Graphic::Draw runs.
 */
#include "engine/text/Text.h"

#include "engine/reflect/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace lf {
namespace {

const RegisterTypes<Text> registered;

}  // namespace

void Text::Describe(Type<Text>& t) { t.Base<TextLabel>().Base<Graphic>(); }

LayoutSize Text::MeasureLayout(LayoutAxis axis) {
  return {.min = 0.f, .preferred = axis == kAxisX ? PreferredWidth() : PreferredHeight()};
}

void Text::OnTextChanged() {
  SetVerticesDirty();
  SetLayoutDirty();
}

// In few and wide steps from the canvas's own scale, so that a page which pops up does not need its glyphs in every
// size on the way.
float Text::GlyphScale() const {
  const Canvas* canvas = GetComponentInParent<Canvas>();
  const float canvasScale = canvas ? canvas->ScaleFactor() : 1.f;
  const float zoom = PixelScale() / canvasScale;
  // With a canvas scale of 2 and a pixel scale of 3 the zoom is 1.5, so glyphs are chosen for 4.
  return canvasScale * (zoom < 0.6f ? 0.5f : zoom < 1.35f ? 1.f : zoom < 2.7f ? 2.f : 4.f);
}

void Text::Draw(DrawList& list, float groupAlpha) {
  // The canvas is looked up only when the pixel scale has changed.
  if (const float pixelScale = PixelScale(); std::exchange(lastPixelScale, pixelScale) != pixelScale) {
    const float wanted = GlyphScale();
    if (std::exchange(glyphScale, wanted) != wanted) SetVerticesDirty();
  }
  if (atlasGeneration != Graphics::Get().GetAtlas().Generation()) SetVerticesDirty();
  Graphic::Draw(list, groupAlpha);
}

void Text::BuildMesh(UiMesh& mesh) {
  // Noted before the quads are built: if adding glyphs changes the generation, the next Draw sees
  // the difference and rebuilds.
  atlasGeneration = Graphics::Get().GetAtlas().Generation();
  for (const TextQuad& source : BuildQuads(GetColor(), glyphScale)) {
    UiQuad& quad = mesh.AddRect(source.rect, source.color);
    quad.region = source.region;
    quad.sprite = source.sprite;
    // Units per sprite pixel: a sprite 20 wide shown at 40 gives 2.
    if (source.sprite) quad.pixelSize = source.rect.size.x / source.sprite->Size().x;
  }
}

}  // namespace lf
