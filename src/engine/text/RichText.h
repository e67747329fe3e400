// Reads the tags in a text: <color>, <size>, <b>, <br>, <nobr>, <sprite>, <pos>, <voffset> and <mspace>.
// A tag need not be closed and a stray closing tag does nothing. Anything else between angle brackets is plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

// Lengths are in the units of the font size.
struct RichCharacter {
  static constexpr char32_t kSprite = 0xFFFC;

  char32_t character = 0;
  int sprite = -1;  // the inline picture, when `character` is kSprite
  float size = 0.f;
  float rise = 0.f;               // above the baseline
  float cellWidth = 0.f;          // 0 for the glyph's own width
  std::optional<float> position;  // from the start of the line, in place of following the character before
  std::optional<Color> color;     // none for the colour of the text as a whole
  bool isBold = false;
  bool isUnbreakable = false;  // no line break between this character and the one before
};

// Both replace the contents of `characters`, whose memory is reused.
void ParseRichText(std::string_view text, float fontSize, std::vector<RichCharacter>& characters);
void ParsePlainText(std::string_view text, float fontSize, std::vector<RichCharacter>& characters);

// The text as a player reads it: without tags and inline pictures.
std::string StripTags(std::string_view text);

// For a text from outside the game (a server, a store, an account, a file that anyone can edit), which may hold any
// tag at any value: keeps only what cannot break a page. Colours, bold, line breaks (as "\n") and the game's own
// inline pictures stay, and a size stays as a share of the label's own, held to between half and twice it. A size in
// fixed units, a move of the pen or the baseline, equal widths, a run without line breaks and a picture that the game
// lacks are left out, and what is left forms no new tag.
std::string KeepSafeTags(std::string_view text);

// The text cut after so many characters as a player reads them, with "…" in place of the rest. Tags count for
// nothing, but for a line break and an inline picture, and are never cut through.
std::string CutRichText(std::string_view text, size_t maxCharacters);

}  // namespace lf
