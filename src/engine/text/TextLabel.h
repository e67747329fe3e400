// What the two text components, Text in the UI and WorldText in the world, have in common: a text, its look, and a
// layout that is kept until one of them changes. docs/text.md lists the members that content can set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace lf {

class ContentNode;
class Sprite;
template <class T>
class Type;

// One glyph, the outline of one, or an inline picture, in the units of the font size.
struct TextQuad {
  Rect rect;
  Color color;
  const Sprite* sprite = nullptr;  // an inline picture, which lives as long as the game
  TextureRegion region;            // otherwise
};

class TextLabel {
 public:
  static void Describe(Type<TextLabel>& t);
  virtual ~TextLabel() = default;

  const std::string& GetText() const { return text; }
  // Costs nothing when the text is the same.
  void SetText(std::string_view newText);
  // As a player reads it, without tags.
  std::string PlainText() const;

  float FontSize() const { return format.fontSize; }
  void SetFontSize(float size);
  // Switch it off for what a player typed.
  void SetRich(bool isRich);
  void SetWraps(bool wraps);
  // (0, 0) is the lower left of the box, (1, 1) the upper right.
  void SetAlignment(Vec2 newAlignment);
  void SetOutlineColor(Color newColor);

  // The room that the text takes at full size: without wrapping, and wrapped at the width of its box.
  float PreferredWidth();
  float PreferredHeight();
  // Up to date with the text and its box, in the units of the font size.
  const TextLayout& Arranged();

  // Has the text measured and laid out again.
  void Invalidate();

 protected:
  // Where the text is to stand, in the units of the font size. A side of length 0 sets no limit.
  virtual Rect Box() const = 0;
  virtual void OnTextChanged() {}

  // Back to front, good until the next call. The regions are good for as long as the atlas is not emptied.
  const std::vector<TextQuad>& BuildQuads(Color color, float pixelsPerUnit);

 private:
  void ApplyStyle(const ContentNode& name);
  void ReadAlignment(const ContentNode& name);
  TextLayout& Measured();

  std::string text;
  TextFormat format{.minScale = 0.5f};
  Vec2 alignment{0.5f};
  Color outlineColor = Color::Black();

  TextLayout layout;
  bool isMeasured = false;
  std::optional<Rect> arrangedBox;
};

}  // namespace lf
