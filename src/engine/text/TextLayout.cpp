#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>
#include <span>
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

// Japanese is written without spaces, and the line breaker would allow a break after nearly every character, which
// cuts words in two ("強くなりま" / "す。"). A line breaks instead between phrases: a phrase is a word in kanji,
// katakana or Latin letters and digits, with the hiragana that follow it (endings and particles). So a break
// falls where hiragana gives way to another script, and after punctuation, as the line breaker has it.
enum class Script { Hiragana, Katakana, Kanji, Latin, Other };

Script ScriptOf(char32_t character) {
  if (character >= U'\u3041' && character <= U'\u309F') return Script::Hiragana;
  if (character == U'\u30F5' || character == U'\u30F6' || character == U'\u3005' || character == U'\u3006' ||
      (character >= U'\u3400' && character <= U'\u9FFF') || (character >= U'\uF900' && character <= U'\uFAFF')) {
    return Script::Kanji;  // with 々, 〆 and the counters ヵ and ヶ
  }
  if ((character >= U'\u30A1' && character <= U'\u30FA') || (character >= U'\u30FC' && character <= U'\u30FF') ||
      (character >= U'\u31F0' && character <= U'\u31FF') || (character >= U'\uFF66' && character <= U'\uFF9F')) {
    return Script::Katakana;
  }
  if ((character >= U'0' && character <= U'9') || (character >= U'A' && character <= U'Z') ||
      (character >= U'a' && character <= U'z') || (character >= U'\uFF10' && character <= U'\uFF19') ||
      (character >= U'\uFF21' && character <= U'\uFF3A') || (character >= U'\uFF41' && character <= U'\uFF5A') ||
      character == U'%' || character == U'+') {
    return Script::Latin;
  }
  return Script::Other;
}

// A particle ends a phrase even between two kanji words ("宝箱の枠"); another single hiragana there is the
// ending inside a compound verb ("受け取る", "引き出す") and keeps the kanji on both sides together.
constexpr std::u32string_view kParticles = U"のをにがはでともへやか";
// An honorific prefix belongs to the word after it ("お知らせ", "ご注意").
constexpr std::u32string_view kPrefixes = U"おご";

bool Has(std::u32string_view set, char32_t character) { return set.find(character) != std::u32string_view::npos; }

// Whether a Japanese line may break before `text[at]`, where the line breaker would allow it.
bool IsJapanesePhraseBreak(std::span<const utf32_t> text, std::size_t at) {
  const Script before = ScriptOf(text[at - 1]);
  const Script after = ScriptOf(text[at]);
  // Punctuation and spaces: the line breaker's rules hold, but hiragana starts a line only after a sentence's
  // punctuation; a particle stays with the quotation that it closes, or with the picture before the blank.
  if (before == Script::Other || after == Script::Other) {
    return after != Script::Hiragana || Has(U"、。，．！？!?", text[at - 1]);
  }
  if (after == Script::Hiragana) return false;  // an ending or a particle stays with its word
  if (before != Script::Hiragana) return before == Script::Latin && after == Script::Latin;  // "満タン", "9秒"
  std::size_t runStart = at - 1;
  while (runStart > 0 && ScriptOf(text[runStart - 1]) == Script::Hiragana) --runStart;
  const std::size_t runLength = at - runStart;
  if (runLength == 1 && Has(kPrefixes, text[runStart]) &&
      (runStart == 0 || ScriptOf(text[runStart - 1]) == Script::Other)) {
    return false;
  }
  const bool isCompoundEnding = runLength == 1 && runStart > 0 && ScriptOf(text[runStart - 1]) == Script::Kanji &&
                                after == Script::Kanji && !Has(kParticles, text[runStart]);
  return !isCompoundEnding;
}

// Chinese has no kana to mark its phrases, but a number keeps its unit ("9秒", "3天") and a particle stays with the
// word before it.
bool IsChinesePhraseBreak(std::span<const utf32_t> text, std::size_t at) {
  if (Has(U"的了吗呢吧么着过", text[at])) return false;
  return !(ScriptOf(text[at - 1]) == Script::Latin && ScriptOf(text[at]) == Script::Kanji);
}

// Evening out the lines of a paragraph costs the square of its breaks; a longer one keeps the lines as they fill.
constexpr std::size_t kMaxEvenedBreaks = 160;

struct EvenLinesScratch {
  std::vector<float> pens;
  std::vector<float> inkEnds;
  std::vector<std::size_t> phraseEnds;
  std::vector<std::size_t> starts;
  std::vector<float> costs;
  std::vector<std::size_t> from;
};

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
  if (IsWordSpace(character.character)) cell.advance += format.outline * character.size;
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
  const bool isChinese =
      format.language == Language::ChineseSimplified || format.language == Language::ChineseTraditional;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    Cell& cell = cells[i];
    cell.mayStartLine = !(isJapanese && IsSmallKanaOrLongVowel(text[i]));
    cell.maySplitBefore = breaks[i - 1] == LINEBREAK_ALLOWBREAK && !characters[i].isUnbreakable && cell.mayStartLine;
    cell.mayBreakBefore = cell.maySplitBefore && !IsInsideKoreanWord(text[i - 1], text[i]) &&
                          !(isJapanese && !IsJapanesePhraseBreak(text, i)) &&
                          !(isChinese && !IsChinesePhraseBreak(text, i));
  }
}

TextLayout::Line TextLayout::NextLine(std::size_t begin, float maxWidth, bool& splitsWord) const {
  Line line{begin, begin};
  std::optional<Line> atLastBreak;
  // A word too long for its line is split where the line breaker allows, and failing that anywhere but before
  // what never starts a line, such as a small kana.
  std::optional<Line> atLastSplit;
  std::optional<Line> atLastCharacter;
  float pen = 0.f;
  for (; line.end < cells.size(); ++line.end) {
    const RichCharacter& character = characters[line.end];
    const Cell& cell = cells[line.end];
    if (character.character == U'\n') return {begin, line.end + 1, line.width};
    if (line.width > 0.f && cell.mayBreakBefore) atLastBreak = line;
    if (line.width > 0.f && cell.maySplitBefore) atLastSplit = line;
    if (line.width > 0.f && cell.mayStartLine) atLastCharacter = line;
    pen = character.position.value_or(pen) + cell.advance;
    if (IsSpace(character.character)) continue;
    if (pen > maxWidth && line.width > 0.f) {
      splitsWord |= !atLastBreak;
      return atLastBreak.value_or(atLastSplit.value_or(atLastCharacter.value_or(line)));
    }
    line.width = std::max(line.width, pen);
  }
  return line;
}

TextLayout::Extent TextLayout::BreakLines(float maxWidth, bool evensLines) {
  Extent extent;
  lines.clear();
  const float limit = maxWidth * kTolerance;
  for (std::size_t begin = 0; begin < cells.size(); begin = lines.back().end) {
    lines.push_back(NextLine(begin, limit, extent.splitsWord));
  }
  if (evensLines && limit < kNoLimit) {
    for (std::size_t first = 0; first < lines.size();) {
      std::size_t last = first;
      while (last + 1 < lines.size() && characters[lines[last].end - 1].character != U'\n') ++last;
      EvenParagraph(first, last + 1, limit);
      first = last + 1;
    }
  }
  for (Line& line : lines) {
    float size = 0.f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      // The break that ends a line gives its size only to a line that is otherwise empty.
      if (characters[i].character != U'\n' || i == line.begin) size = std::max(size, characters[i].size);
    }
    const float extraSpace =
        &line == &lines.front() ? 0.f : (format.lineSpacing - 1.f) * (Font::kAscent + Font::kDescent) * size;
    line.baseline = extent.size.y + extraSpace + Font::kAscent * size;
    extent.size = {std::max(extent.size.x, line.width), line.baseline + Font::kDescent * size};
  }
  return extent;
}

bool TextLayout::IsShortLastLine(std::size_t begin, std::size_t end) const {
  int shown = 0;
  bool hasBreak = false;
  for (std::size_t i = begin; i < end; ++i) {
    shown += !IsSpace(characters[i].character);
    hasBreak |= i > begin && cells[i].mayBreakBefore;
  }
  return IsWrittenWithoutSpaces(format.language) ? shown <= 2 : !hasBreak;
}

void TextLayout::EvenParagraph(std::size_t first, std::size_t end, float limit) {
  const std::size_t count = end - first;
  if (count < 2) return;
  const std::size_t begin = lines[first].begin;
  const std::size_t stop = lines[end - 1].end;
  auto& [pens, inkEnds, phraseEnds, starts, costs, from] = PerGame<EvenLinesScratch>();
  // From the paragraph's start: the pen before each character, and the end of the last glyph before it.
  pens.clear();
  inkEnds.clear();
  float pen = 0.f;
  float ink = 0.f;
  for (std::size_t i = begin; i <= stop; ++i) {
    pens.push_back(pen);
    inkEnds.push_back(ink);
    if (i == stop) break;
    if (characters[i].position) return;  // a text that places its own pen keeps its lines
    pen += cells[i].advance;
    if (!IsSpace(characters[i].character)) ink = pen;
  }
  const auto widthOf = [&](std::size_t from, std::size_t to) { return inkEnds[to - begin] - pens[from - begin]; };
  // A word is split only where it is too long for any line.
  phraseEnds.assign(stop - begin + 1, stop);
  for (std::size_t i = stop, next = stop; i-- > begin;) {
    phraseEnds[i - begin] = next;
    if (i > begin && cells[i].mayBreakBefore) next = i;
  }
  starts.assign(1, begin);
  std::size_t phraseStart = begin;
  for (std::size_t i = begin + 1; i < stop; ++i) {
    if (cells[i].mayBreakBefore) phraseStart = i;
    const bool splitsLongWord = cells[i].maySplitBefore && widthOf(phraseStart, phraseEnds[i - begin]) > limit;
    if (cells[i].mayBreakBefore || splitsLongWord) starts.push_back(i);
  }
  if (starts.size() > kMaxEvenedBreaks) return;
  starts.push_back(stop);
  const std::size_t points = starts.size();

  // The fewest lines come from filling each one. Of the ways to break into as many, the one set splits the fewest
  // words, then leaves a lone word last only when no other can, then has the most even widths (the least sum of
  // squares).
  constexpr float kUnreachable = std::numeric_limits<float>::infinity();
  const float lonePenalty = 4.f * limit * limit * static_cast<float>(count);
  const float splitPenalty = 4.f * lonePenalty;
  costs.assign(points * (count + 1), kUnreachable);
  from.assign(points * (count + 1), 0);
  costs[0] = 0.f;
  for (std::size_t lineCount = 1; lineCount <= count; ++lineCount) {
    for (std::size_t to = 1; to < points; ++to) {
      if ((lineCount < count) == (to == points - 1)) continue;
      float& best = costs[lineCount * points + to];
      for (std::size_t at = to; at-- > 0;) {
        const float width = widthOf(starts[at], starts[to]);
        if (width > limit) break;
        const float before = costs[(lineCount - 1) * points + at];
        if (before == kUnreachable) continue;
        float cost = before + width * width;
        if (to < points - 1 && !cells[starts[to]].mayBreakBefore) cost += splitPenalty;
        if (to == points - 1 && IsShortLastLine(starts[at], stop)) cost += lonePenalty;
        if (cost < best) {
          best = cost;
          from[lineCount * points + to] = at;
        }
      }
    }
  }
  if (costs[count * points + points - 1] == kUnreachable) return;
  std::size_t to = points - 1;
  for (std::size_t lineCount = count; lineCount > 0; --lineCount) {
    const std::size_t at = from[lineCount * points + to];
    lines[first + lineCount - 1] = {starts[at], starts[to], widthOf(starts[at], starts[to])};
    to = at;
  }
}

TextLayout::Extent TextLayout::BreakLinesFor(Vec2 room, float atScale, bool evensLines) {
  return BreakLines(format.wraps && room.x > 0.f ? room.x / atScale : kNoLimit, evensLines);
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
  const Extent extent = BreakLinesFor(box.size, scale, true);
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
