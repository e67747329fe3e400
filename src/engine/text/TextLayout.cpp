#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/core/PerGame.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace lf {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kTolerance = 1.0005f;  // a box sized from the preferred size must hold the text despite rounding
constexpr int kShrinkSteps = 6;

// In ems.
constexpr float kPictureSize = 1.15f;
constexpr float kPictureAdvance = 1.25f;
constexpr float kLeading = 0.25f;  // the blank part of a line's height, which may stick out of the box

bool IsSpace(char32_t character) { return character == U' ' || character == U'\u3000' || IsInvisible(character); }
bool IsWordSpace(char32_t character) { return character == U' ' || character == U'\u3000'; }
bool IsHangul(char32_t character) { return character >= U'\uAC00' && character <= U'\uD7A3'; }

// Korean words are kept whole, although the general rules allow a break after every syllable.
bool IsInsideKoreanWord(char32_t before, char32_t after) {
  return !IsSpace(before) && (IsHangul(before) || IsHangul(after));
}

// A picture counts as a letter, so that a currency's icon stays with the amount that follows it.
// A picture breaks as a letter does. The line breaker takes U+FFFF for the end of the text and asserts when it comes
// early, so that one, like any value that is no character at all, is taken for the replacement character.
utf32_t ForLineBreaking(char32_t character) {
  if (character == RichCharacter::kSprite) return U'a';
  if (character == 0xFFFF || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return 0xFFFD;
  return character;
}

// Japanese never starts a line with a small kana or a long-vowel mark, although the line breaker allows it.
constexpr std::u32string_view kSmallKanaAndLongVowels =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯｰ";

bool IsSmallKanaOrLongVowel(char32_t character) {
  return kSmallKanaAndLongVowels.find(character) != std::u32string_view::npos;
}

// A word written in katakana is a borrowed word, and splitting it reads badly: it is kept whole as a Korean word is,
// so that a line breaks before it or shrinks.
bool IsKatakana(char32_t character) {
  return (character >= U'\u30A1' && character <= U'\u30FA') || (character >= U'\u30FC' && character <= U'\u30FF') ||
         (character >= U'\u31F0' && character <= U'\u31FF') || (character >= U'\uFF66' && character <= U'\uFF9F');
}

struct BreakFinder {
  BreakFinder() { init_linebreak(); }
  std::vector<utf32_t> text;
  std::vector<char> breaks;
};

}  // namespace

Rect PlacedGlyph::PictureRect() const {
  constexpr Vec2 kCorner((kPictureAdvance - kPictureSize) / 2.f, (Font::kAscent - Font::kDescent - kPictureSize) / 2.f);
  return {pen + kCorner * size, Vec2(kPictureSize * size)};
}

void TextLayout::SetText(std::string_view text, const TextFormat& newFormat) {
  format = newFormat;
  (format.isRich ? ParseRichText : ParsePlainText)(text, format.fontSize, characters);
  cells.clear();
  for (const RichCharacter& character : characters) cells.push_back(Measure(character));
  if (format.wraps && !cells.empty()) FindBreaks();
}

TextLayout::Cell TextLayout::Measure(const RichCharacter& character) const {
  Cell cell;
  if (IsInvisible(character.character)) return cell;
  if (character.sprite >= 0) {
    cell.advance = kPictureAdvance * character.size;
    return cell;
  }
  Font& font = Font::Of(format.language, format.isBold || character.isBold);
  const Glyph glyph = font.Find(character.character);
  cell.font = IsSpace(character.character) ? nullptr : &font;
  cell.glyphIndex = glyph.index;
  cell.advance = glyph.advance * character.size;
  if (IsWordSpace(character.character)) cell.advance += 2.f * format.outline * character.size;
  if (character.cellWidth > 0.f) {
    cell.inset = (character.cellWidth - cell.advance) / 2.f;
    cell.advance = character.cellWidth;
  }
  return cell;
}

void TextLayout::FindBreaks() {
  auto& [text, breaks] = PerGame<BreakFinder>();
  text.clear();
  for (const RichCharacter& character : characters) text.push_back(ForLineBreaking(character.character));
  breaks.resize(text.size());
  set_linebreaks_utf32(text.data(), text.size(), InfoOf(format.language).code.data(), breaks.data());
  const bool isJapanese = format.language == Language::Japanese;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    cells[i].mayStartLine = !(isJapanese && IsSmallKanaOrLongVowel(text[i]));
    cells[i].mayBreakBefore = breaks[i - 1] == LINEBREAK_ALLOWBREAK && !characters[i].isUnbreakable &&
                              !IsInsideKoreanWord(text[i - 1], text[i]) && cells[i].mayStartLine &&
                              !(isJapanese && IsKatakana(text[i - 1]) && IsKatakana(text[i]));
  }
}

TextLayout::Line TextLayout::NextLine(std::size_t begin, float maxWidth, bool& splitsWord) const {
  Line line{begin, begin};
  std::optional<Line> atLastBreak;
  // A word that is split still leaves alone what never starts a line, such as a small kana, while it can.
  std::optional<Line> atLastSplit;
  float pen = 0.f;
  for (; line.end < cells.size(); ++line.end) {
    const RichCharacter& character = characters[line.end];
    if (character.character == U'\n') return {begin, line.end + 1, line.width};
    if (line.width > 0.f && cells[line.end].mayBreakBefore) atLastBreak = line;
    if (line.width > 0.f && cells[line.end].mayStartLine) atLastSplit = line;
    pen = character.position.value_or(pen) + cells[line.end].advance;
    if (IsSpace(character.character)) continue;
    if (pen > maxWidth && line.width > 0.f) {
      splitsWord |= !atLastBreak;
      return atLastBreak.value_or(atLastSplit.value_or(line));
    }
    line.width = std::max(line.width, pen);
  }
  return line;
}

TextLayout::Extent TextLayout::BreakLines(float maxWidth) {
  Extent extent;
  lines.clear();
  for (std::size_t begin = 0; begin < cells.size(); begin = lines.back().end) {
    Line line = NextLine(begin, maxWidth * kTolerance, extent.splitsWord);
    float size = 0.f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      // The break that ends a line gives its size only to a line that is otherwise empty.
      if (characters[i].character != U'\n' || i == line.begin) size = std::max(size, characters[i].size);
    }
    const float extraSpace = lines.empty() ? 0.f : (format.lineSpacing - 1.f) * (Font::kAscent + Font::kDescent) * size;
    line.baseline = extent.size.y + extraSpace + Font::kAscent * size;
    extent.size = {std::max(extent.size.x, line.width), line.baseline + Font::kDescent * size};
    lines.push_back(line);
  }
  return extent;
}

TextLayout::Extent TextLayout::BreakLinesFor(Vec2 room, float atScale) {
  return BreakLines(format.wraps && room.x > 0.f ? room.x / atScale : kNoLimit);
}

float TextLayout::PreferredWidth() { return BreakLines(kNoLimit).size.x; }

float TextLayout::PreferredHeight(float width) { return BreakLinesFor({width, 0.f}, 1.f).size.y; }

bool TextLayout::Fits(const Extent& extent, Vec2 room, float atScale) const {
  const Vec2 needed = Vec2(extent.size.x, extent.size.y - kLeading * format.fontSize) * atScale;
  const auto fitsAlong = [&](int axis) { return room[axis] <= 0.f || needed[axis] <= room[axis] * kTolerance; };
  return fitsAlong(0) && fitsAlong(1);
}

float TextLayout::LargestScaleFor(Vec2 room) {
  // Shrinking is better than splitting a word, unless even the smallest size has to split one.
  float fitting = std::clamp(format.minScale, 0.05f, 1.f);
  const bool maySplitWords = BreakLinesFor(room, fitting).splitsWord;
  const auto fitsAt = [&](float candidate) {
    const Extent extent = BreakLinesFor(room, candidate);
    return (maySplitWords || !extent.splitsWord) && Fits(extent, room, candidate);
  };
  float tooLarge = 1.f;
  if (fitsAt(tooLarge)) return tooLarge;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2.f;
    (fitsAt(middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

void TextLayout::Arrange(const Rect& box, Vec2 alignment) {
  scale = format.minScale < 1.f ? LargestScaleFor(box.size) : 1.f;
  const Extent extent = BreakLinesFor(box.size, scale);
  overflows = !Fits(extent, box.size, scale);
  lineCount = static_cast<int>(lines.size());
  bounds.size = extent.size * scale;
  bounds.min = box.min + (box.size - bounds.size) * alignment;

  const float emptyLineSpace = box.size.y - (Font::kAscent + Font::kDescent) * format.fontSize;
  endPen = {bounds.min.x, box.min.y + emptyLineSpace * alignment.y + Font::kDescent * format.fontSize};
  glyphs.clear();
  for (const Line& line : lines) {
    PlaceLine(line, {box.min.x + (box.size.x - line.width * scale) * alignment.x,
                     bounds.min.y + bounds.size.y - line.baseline * scale});
  }
}

void TextLayout::PlaceLine(const Line& line, Vec2 start) {
  float pen = 0.f;
  for (std::size_t i = line.begin; i < line.end; ++i) {
    const RichCharacter& character = characters[i];
    const Cell& cell = cells[i];
    pen = character.position.value_or(pen);
    if (cell.font || character.sprite >= 0) {
      glyphs.push_back({cell.font, cell.font ? static_cast<int>(cell.glyphIndex) : character.sprite,
                        start + Vec2(pen + cell.inset, character.rise) * scale, character.size * scale,
                        character.color});
    }
    pen += cell.advance;
  }
  endPen = start + Vec2(pen * scale, 0.f);
}

}  // namespace lf
