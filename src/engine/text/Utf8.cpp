/*
 * Decodes UTF-8 one character at a time and moves at least one byte on each call, so a loop over
 * malformed text still ends; `offset` must be below the text's size.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace lf {

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
  constexpr char32_t kLastCharacter = 0x10FFFF;
  const auto lead = static_cast<unsigned char>(text[offset++]);
  // The leading ones give the length: 0xE2 is 11100010, so three bytes. A single one marks a
  // continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays unread, so the next call can start a character with
    // it.
    if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (text[offset++] & 0x3F);
  }
  return character <= kLastCharacter ? character : kReplacementCharacter;
}

}  // namespace lf
