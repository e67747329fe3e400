// A text in the UI. It wraps and shrinks to stay inside its rectangle, and tells layouts how much room it would like.
#pragma once

#include "engine/text/TextLabel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace lf {

class Text : public Graphic, public TextLabel, public ILayoutElement {
 public:
  static void Describe(Type<Text>& t);
  Text() { SetRaycastTarget(false); }

  // Both in the space of the rectangle. The pen stands on the baseline, where one more character would go.
  Rect Bounds() { return Arranged().Bounds(); }
  Vec2 EndPen() { return Arranged().EndPen(); }

  LayoutSize MeasureLayout(LayoutAxis axis) override;
  void Draw(DrawList& list, float groupAlpha) override;

 protected:
  void BuildMesh(UiMesh& mesh) override;
  Rect Box() const override { return GetRect().LocalRect(); }
  void OnTextChanged() override;

 private:
  float GlyphScale() const;

  float lastPixelScale = 0.f;
  float glyphScale = 1.f;  // the pixels to a unit for which the mesh's glyphs were chosen
  std::uint32_t atlasGeneration = 0;
};

}  // namespace lf
