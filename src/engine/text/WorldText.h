// A text that stands in the world, such as a damage number. A font size of 10 makes the em one world unit.
#pragma once

#include "engine/render/WorldRenderer.h"
#include "engine/text/TextLabel.h"

namespace lf {

class WorldText : public WorldRenderer, public TextLabel {
 public:
  static constexpr float kWorldUnitsPerFontUnit = 0.1f;

  Color color;
  // The box around the object's origin, in world units. A side of 0 neither wraps nor shrinks the text.
  Vec2 size{};

  static void Describe(Type<WorldText>& t);
  WorldText();

  // In the object's own space.
  Rect Bounds();

 protected:
  void Draw(const DrawContext& context) override;
  Rect Box() const override { return Rect::FromCenter({}, size / kWorldUnitsPerFontUnit); }
};

}  // namespace lf
