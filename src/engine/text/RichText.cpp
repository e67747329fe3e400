/*
 * Turns marked-up text into a flat list of characters that each carry their full style. NextTag is
 * the one place that decides what counts as a tag, and parsing, stripping, cutting and filtering
 * all walk the text with it. Parser holds the style that the open tags add up to, and copies it
 * into each character it adds. KeepSafeTags works on the text itself and writes out a reduced set
 * of tags.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/assets/ContentFiles.h"
#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"

namespace lf {
namespace {

enum class TagKind { Color, Size, Bold, Break, NoBreak, Sprite, Position, Rise, CellWidth };

constexpr std::pair<std::string_view, TagKind> kTagNames[] = {
    {"color", TagKind::Color},  {"size", TagKind::Size},    {"b", TagKind::Bold},
    {"br", TagKind::Break},     {"nobr", TagKind::NoBreak}, {"sprite", TagKind::Sprite},
    {"pos", TagKind::Position}, {"voffset", TagKind::Rise}, {"mspace", TagKind::CellWidth},
};

struct Tag {
  TagKind kind;
  bool isClosing;
  std::string_view value;
};

// Reads the tag at `offset` and moves past it; leaves `offset` alone when none starts there.
std::optional<Tag> NextTag(std::string_view text, std::size_t& offset) {
  if (text[offset] != '<') return std::nullopt;
  // Stopping at another '<' keeps a stray one from swallowing a real tag: in "a < b <b>" the first
  // stays plain text and the second is read.
  const std::size_t end = text.find_first_of("<>", offset + 1);
  if (end == std::string_view::npos || text[end] != '>') return std::nullopt;

  std::string_view body = text.substr(offset + 1, end - offset - 1);
  const bool isClosing = body.starts_with('/');
  if (isClosing) body.remove_prefix(1);
  const std::size_t equals = body.find('=');
  std::string_view value = equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

  for (const auto& [name, kind] : kTagNames) {
    // Without '=', `equals` is npos and the whole body is compared as the name.
    if (!Strings::EqualsIgnoreCase(body.substr(0, equals), name)) continue;
    offset = end + 1;
    return Tag{kind, isClosing, value};
  }
  return std::nullopt;
}

// "36", "80%" or "0.6em"; the last two are shares of `em`.
std::optional<float> ParseLength(std::string_view text, float em) {
  constexpr float kLongest = 10000.f;
  float number = 0.f;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Written as a negated comparison so that NaN, which from_chars accepts, is refused along with
  // infinity and huge values.
  if (error != std::errc() || !(std::abs(number) <= kLongest)) return std::nullopt;
  const std::string_view unit(rest, text.data() + text.size());
  if (unit == "%") return number * em / 100.f;
  if (unit == "em") return number * em;
  // Any other ending is ignored, so "36px" is 36.
  return number;
}

// "#RRGGBB(AA)" or a name from the game's palette.
std::optional<Color> ParseTagColor(std::string_view text) {
  if (text.starts_with('#')) return Color::FromHex(text);
  const std::optional<ContentNode> named = ContentFiles::Json("design/colors").Find(text);
  return named ? std::optional(named->AsColor()) : std::nullopt;
}

// The values of the open tags of one kind. Nesting deeper than anyone writes replaces the innermost value.
template <class T>
class Nested {
 public:
  explicit Nested(T outermost) { values[0] = outermost; }
  // Slot 0 holds the style of the text as a whole; Close stops there, which makes a surplus
  // closing tag harmless.
  const T& Current() const { return values[depth]; }
  void Open(T value) {
    depth = std::min(depth + 1, values.size() - 1);
    values[depth] = value;
  }
  void Close() { depth -= depth > 0; }

 private:
  std::array<T, 16> values{};
  std::size_t depth = 0;
};

class Parser {
 public:
  Parser(float fontSize, std::vector<RichCharacter>& characters)
      : fontSize(fontSize), characters(characters), size(fontSize) {}

  void Add(char32_t character, int sprite = -1) {
    // The first character of a <nobr> run may still start a new line; only those after it are tied
    // to the one before. In "<nobr>ab</nobr>" that is just b.
    characters.push_back({character, sprite, size.Current(), rise, cellWidth, position, color.Current(), boldDepth > 0,
                          isInNoBreak && hasNoBreakStarted});
    // A position moves a single character, and the ones after it follow on as usual.
    position.reset();
    hasNoBreakStarted = isInNoBreak;
  }

  void Open(const Tag& tag) {
    switch (tag.kind) {
      case TagKind::Color: {
        const std::optional<Color> parsed = ParseTagColor(tag.value);
        // An unreadable colour opens the current one again, so that its closing tag does not end
        // the colour around it.
        color.Open(parsed ? parsed : color.Current());
        break;
      }
      // Shares refer to the font size, not to the enclosing tag: at 36, "50%" inside "200%" gives
      // 18. The lengths below refer to the current size instead.
      case TagKind::Size: size.Open(std::max(0.f, ParseLength(tag.value, fontSize).value_or(size.Current()))); break;
      case TagKind::Bold: ++boldDepth; break;
      case TagKind::Break: Add(U'\n'); break;
      case TagKind::NoBreak: isInNoBreak = true; break;
      case TagKind::Sprite: AddSprite(tag.value); break;
      case TagKind::Position: position = ParseLength(tag.value, size.Current()); break;
      case TagKind::Rise: rise = ParseLength(tag.value, size.Current()).value_or(0.f); break;
      case TagKind::CellWidth: cellWidth = ParseLength(tag.value, size.Current()).value_or(0.f); break;
    }
  }

  void Close(TagKind kind) {
    switch (kind) {
      case TagKind::Color: color.Close(); break;
      case TagKind::Size: size.Close(); break;
      case TagKind::Bold: boldDepth = std::max(0, boldDepth - 1); break;
      case TagKind::NoBreak: isInNoBreak = hasNoBreakStarted = false; break;
      // Rise and cell width do not nest: closing an inner tag resets them to 0, whatever an outer
      // one had set.
      case TagKind::Rise: rise = 0.f; break;
      case TagKind::CellWidth: cellWidth = 0.f; break;
      // A line break, a sprite and a position take effect once, so there is nothing to end.
      default: break;
    }
  }

 private:
  void AddSprite(std::string_view number) {
    // from_chars leaves this at -1 when it finds no number, and the tag then adds nothing.
    int sprite = -1;
    std::from_chars(number.data(), number.data() + number.size(), sprite);
    if (sprite >= 0) Add(RichCharacter::kSprite, sprite);
  }

  float fontSize;
  std::vector<RichCharacter>& characters;
  Nested<float> size;
  // Without a value the character takes the colour of the whole text.
  Nested<std::optional<Color>> color{std::nullopt};
  std::optional<float> position;
  float rise = 0.f;
  float cellWidth = 0.f;
  int boldDepth = 0;
  bool isInNoBreak = false;
  bool hasNoBreakStarted = false;
};

}  // namespace

void ParseRichText(std::string_view text, float fontSize, std::vector<RichCharacter>& characters) {
  characters.clear();
  Parser parser(fontSize, characters);
  for (std::size_t offset = 0; offset < text.size();) {
    const std::optional<Tag> tag = NextTag(text, offset);
    if (!tag) {
      // NextCharacter moves `offset` past the character it reads, which is what advances the loop.
      parser.Add(NextCharacter(text, offset));
    } else if (tag->isClosing) {
      parser.Close(tag->kind);
    } else {
      parser.Open(*tag);
    }
  }
}

void ParsePlainText(std::string_view text, float fontSize, std::vector<RichCharacter>& characters) {
  characters.clear();
  Parser parser(fontSize, characters);
  for (std::size_t offset = 0; offset < text.size();) parser.Add(NextCharacter(text, offset));
}

std::string StripTags(std::string_view text) {
  std::string plain;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::optional<Tag> tag = NextTag(text, offset);
    if (!tag) {
      // Copying single bytes keeps UTF-8 intact, and '<' never occurs inside a longer sequence.
      plain += text[offset++];
    } else if (tag->kind == TagKind::Break && !tag->isClosing) {
      plain += '\n';
    }
  }
  return plain;
}

std::string CutRichText(std::string_view text, size_t maxCharacters) {
  size_t shown = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    std::size_t next = offset;
    const std::optional<Tag> tag = NextTag(text, next);
    const bool showsNothing = tag && (tag->isClosing || (tag->kind != TagKind::Break && tag->kind != TagKind::Sprite));
    // Cuts only when one more character would show, so a text of exactly the limit gets no "…".
    // With a limit of 2, "a<b>b</b>c" becomes "a<b>b</b>…": the closing tag still passes, and c is
    // the third.
    if (!showsNothing && shown++ == maxCharacters) return std::string(text.substr(0, offset)) + "…";
    // Steps over a whole character, so the cut never splits a UTF-8 sequence.
    if (!tag) NextCharacter(text, next);
    offset = next;
  }
  return std::string(text);
}

namespace {

constexpr float kLeastOutsideSize = 50.f;  // in percent of the label's size
constexpr float kMostOutsideSize = 200.f;

// One pass over the text. A tag left out can bring together what stood around it ("<si<b>ze=9>"), so the caller
// repeats it until nothing changes.
std::string KeepSafeTagsOnce(std::string_view text) {
  std::string kept;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    const std::optional<Tag> tag = NextTag(text, offset);
    if (!tag) {
      kept += text[offset++];
      continue;
    }
    const std::string_view written = text.substr(start, offset - start);
    switch (tag->kind) {
      case TagKind::Color:
      case TagKind::Bold: kept += written; break;
      // As a plain line break, so that a place which holds only so many lines can count them.
      case TagKind::Break:
        if (!tag->isClosing) kept += '\n';
        break;
      case TagKind::Size:
        if (tag->isClosing) {
          kept += "</size>";
        } else {
          // Only a share of the label's size is kept, since what a fixed size means depends on the label; the
          // others keep the label's size, so that the closing tags still match.
          const std::optional<float> percent = ParseLength(tag->value, 100.f);
          // Reading the value against two different ems tells shares from fixed sizes: "80%" gives
          // 80 and 160, while "36" gives 36 both times.
          const bool isShare = percent && percent != ParseLength(tag->value, 200.f);
          const float share = isShare ? std::clamp(*percent, kLeastOutsideSize, kMostOutsideSize) : 100.f;
          // Always written as a percentage: "0.6em" becomes 60%, "300%" becomes 200% and a fixed
          // "36" becomes 100%.
          kept += "<size=" + Strings::FormatNumber(share, "0.#") + "%>";
        }
        break;
      case TagKind::Sprite: {
        int sprite = -1;
        const auto [end, error] = std::from_chars(tag->value.data(), tag->value.data() + tag->value.size(), sprite);
        // The whole value must be a number with an entry among the text glyphs, stricter than
        // Parser, which takes the leading digits. The tag is then written anew from the number.
        const bool isKnown = error == std::errc() && end == tag->value.data() + tag->value.size() && sprite >= 0 &&
                             ContentFiles::Json("design/text_glyphs").Find(std::to_string(sprite));
        if (isKnown && !tag->isClosing) kept += "<sprite=" + std::to_string(sprite) + ">";
        break;
      }
      case TagKind::NoBreak:
      case TagKind::Position:
      case TagKind::Rise:
      case TagKind::CellWidth: break;
    }
  }
  return kept;
}

}  // namespace

std::string KeepSafeTags(std::string_view text) {
  // Each pass that changes the text leaves a tag out, so the passes are fewer than the characters.
  std::string kept = KeepSafeTagsOnce(text);
  // For example, "<si<nobr>ze=9>" turns into "<size=9>", the next pass makes that "<size=100%>",
  // and the one after changes nothing and ends the loop.
  for (size_t pass = 0; pass <= text.size(); ++pass) {
    std::string again = KeepSafeTagsOnce(kept);
    if (again == kept) return kept;
    kept = std::move(again);
  }
  // Reached only when the passes run out; with no '<' left, nothing can be read as a tag.
  return Strings::Replace(kept, "<", "\u2039");
}

}  // namespace lf
