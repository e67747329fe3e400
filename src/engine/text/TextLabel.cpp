/*
 * Keeps a text with its format and defers all layout work until a size, an arrangement or quads
 * are asked for. Setters and content properties store a value and call Invalidate, which marks two
 * results stale: the measuring of the text, and its arrangement in a box. Measured and Arranged
 * renew them on demand, in that order. BuildQuads then turns the arranged glyphs into quads,
 * outlines before fills.
 */
#include "engine/text/TextLabel.h"

#include <map>

#include "engine/assets/ContentFiles.h"
#include "engine/core/PerGame.h"
#include "engine/reflect/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Localization.h"

namespace lf {
namespace {

constexpr char kStyles[] = "design/text_styles";
constexpr char kInlinePictures[] = "design/text_glyphs";

constexpr std::pair<std::string_view, Vec2> kAlignments[] = {
    {"top-left", {0.f, 1.f}},    {"top", {0.5f, 1.f}},     {"top-right", {1.f, 1.f}},
    {"left", {0.f, 0.5f}},       {"center", {0.5f, 0.5f}}, {"right", {1.f, 0.5f}},
    {"bottom-left", {0.f, 0.f}}, {"bottom", {0.5f, 0.f}},  {"bottom-right", {1.f, 0.f}},
};

class InlinePictures {
 public:
  // A number that the table lacks is reported once and leaves a gap.
  const Sprite* Find(int number) {
    const auto [entry, isNew] = sprites.try_emplace(number);
    std::shared_ptr<Sprite>& sprite = entry->second;
    // The empty entry is stored before the read, so a read that fails leaves null there and later
    // calls return it without reading again.
    if (isNew) {
      Guarded(Owner::Forever(), [&] {
        sprite = ReadAs<std::shared_ptr<Sprite>>(ContentFiles::Json(kInlinePictures)[std::to_string(number)]);
      });
    }
    return sprite.get();
  }

 private:
  std::map<int, std::shared_ptr<Sprite>> sprites;
};

void AddInlinePicture(const PlacedGlyph& glyph, float alpha, std::vector<TextQuad>& quads) {
  const Sprite* sprite = PerGame<InlinePictures>().Find(glyph.index);
  if (!sprite) return;
  const Rect square = glyph.PictureRect();
  // Divides by the longer side, so the picture keeps its proportions inside the square: 64 by 32
  // gives (1, 0.5), the full width and half the height.
  const Vec2 shape = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y);
  quads.push_back({Rect::FromCenter(square.Center(), square.size * shape), Color().WithAlpha(alpha), sprite, {}});
}

void AddGlyph(const PlacedGlyph& glyph, Color color, float outline, float pixelsPerUnit, std::vector<TextQuad>& quads) {
  if (!Graphics::Get().DrawsPixels()) return;
  // The picture is requested in pixels but placed in layout units: size 40 at 2 pixels per unit
  // asks for 80, while the quad is still scaled by 40.
  const GlyphPicture picture = GlyphCache::Get().Picture(*glyph.font, glyph.index, glyph.size * pixelsPerUnit, outline);
  const Rect rect{glyph.pen + picture.ems.min * glyph.size, picture.ems.size * glyph.size};
  quads.push_back({rect, color, nullptr, picture.entry.region});
}

}  // namespace

void TextLabel::Describe(Type<TextLabel>& t) {
  // Both steps of the setter matter: format is an input of the measuring, so a value written
  // without Invalidate would leave the old layout standing.
  const auto formatMember = [&t]<class V>(std::string_view name, V TextFormat::*member) {
    t.Property(
        name, [member](TextLabel& label) { return label.format.*member; },
        [member](TextLabel& label, V value) {
          label.format.*member = value;
          label.Invalidate();
        });
  };
  formatMember("fontSize", &TextFormat::fontSize);
  formatMember("bold", &TextFormat::isBold);
  formatMember("rich", &TextFormat::isRich);
  formatMember("wrap", &TextFormat::wraps);
  formatMember("minScale", &TextFormat::minScale);
  formatMember("lineSpacing", &TextFormat::lineSpacing);
  formatMember("outline", &TextFormat::outline);
  t.Property("text", &TextLabel::GetText, &TextLabel::SetText)
      .Field("alignment", &TextLabel::alignment, &TextLabel::Invalidate)
      .Field("outlineColor", &TextLabel::outlineColor, &TextLabel::Invalidate)
      .Preset<ContentNode>("align", &TextLabel::ReadAlignment)
      .Preset<ContentNode>("style", &TextLabel::ApplyStyle)
      .Shorthand("style");
}

void TextLabel::ApplyStyle(const ContentNode& name) {
  const std::optional<ContentNode> style = ContentFiles::Json(kStyles).Find(name.AsString());
  if (!style) name.Fail(Format("{}.json has no style \"{}\"", kStyles, name.AsString()));
  // A style inside a style would lead back into this method, and two that name each other would
  // never end.
  if (!style->IsObject() || style->Find("style")) style->Fail("a style lists members, and no other style");
  AnyObject::Of(*this).Read(*style);
  Invalidate();
}

void TextLabel::ReadAlignment(const ContentNode& name) {
  for (const auto& [known, value] : kAlignments) {
    if (known == name.AsString()) return SetAlignment(value);
  }
  name.Fail("expected center, left, right, top, bottom or a corner such as top-left");
}

void TextLabel::SetText(std::string_view newText) {
  if (text == newText) return;
  text = newText;
  Invalidate();
}

std::string TextLabel::PlainText() const { return format.isRich ? StripTags(text) : text; }

void TextLabel::SetFontSize(float size) {
  // std::exchange stores the new size and returns the old one, so setting 40 over 40 keeps the
  // layout. The setters below work the same way.
  if (std::exchange(format.fontSize, size) != size) Invalidate();
}

void TextLabel::SetRich(bool isRich) {
  if (std::exchange(format.isRich, isRich) != isRich) Invalidate();
}

void TextLabel::SetWraps(bool wraps) {
  if (std::exchange(format.wraps, wraps) != wraps) Invalidate();
}

void TextLabel::SetAlignment(Vec2 newAlignment) {
  if (std::exchange(alignment, newAlignment) != newAlignment) Invalidate();
}

void TextLabel::SetOutlineColor(Color newColor) {
  if (std::exchange(outlineColor, newColor) != newColor) Invalidate();
}

// Both marks are cleared before the hook runs, so an override that asks for a size gets one
// measured from the new state.
void TextLabel::Invalidate() {
  isMeasured = false;
  arrangedBox.reset();
  OnTextChanged();
}

TextLayout& TextLabel::Measured() {
  if (!isMeasured) {
    // The language is read at measuring time, so a label picks up a change of language once
    // Invalidate has run.
    format.language = Localization::CurrentLanguage();
    layout.SetText(text, format);
    isMeasured = true;
  }
  return layout;
}

float TextLabel::PreferredWidth() { return Measured().PreferredWidth(); }

// Breaks the lines anew at the box's width, which replaces the lines held by the layout but leaves
// the glyphs, bounds and scale of the last Arrange alone. A width of 0 means no wrapping.
float TextLabel::PreferredHeight() { return Measured().PreferredHeight(Box().size.x); }

const TextLayout& TextLabel::Arranged() {
  // Box is asked on every call, so a moved or resized box is noticed without Invalidate. An empty
  // arrangedBox equals no box, which forces the first arrangement.
  if (const Rect box = Box(); arrangedBox != box) {
    Measured().Arrange(box, alignment);
    arrangedBox = box;
  }
  return layout;
}

const std::vector<TextQuad>& TextLabel::BuildQuads(Color color, float pixelsPerUnit) {
  struct Scratch {
    std::vector<TextQuad> quads;
  };
  // One list serves all labels of the game, so a call on another label overwrites the result too.
  // Clearing it keeps its memory for the next text.
  std::vector<TextQuad>& quads = PerGame<Scratch>().quads;
  quads.clear();

  // All outlines go first, or each would cut into the glyph before it.
  const std::span<const PlacedGlyph> glyphs = Arranged().Glyphs();
  for (const PlacedGlyph& glyph : glyphs) {
    if (!glyph.font || format.outline <= 0.f) continue;
    // With the label at alpha 0.5 and the other alphas at 1, this gives 0.5, and the second factor
    // below makes it 0.25, against 0.5 for the glyph itself.
    const float alpha = outlineColor.a * color.a * glyph.color.value_or(Color()).a;
    // A fading glyph lets its outline through, which would muddy it if the outline did not fade faster.
    AddGlyph(glyph, outlineColor.WithAlpha(alpha * Clamp01(color.a)), format.outline, pixelsPerUnit, quads);
  }
  for (const PlacedGlyph& glyph : glyphs) {
    // A glyph's own color replaces the label's but still fades with it: alpha 0.8 in a label at
    // 0.5 gives 0.4. An inline picture takes only this alpha.
    const Color fill = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
    if (glyph.font) {
      AddGlyph(glyph, fill, 0.f, pixelsPerUnit, quads);
    } else {
      AddInlinePicture(glyph, fill.a, quads);
    }
  }
  return quads;
}

}  // namespace lf
