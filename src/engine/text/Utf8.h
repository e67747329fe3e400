// Reads the characters of the UTF-8 texts that the game uses throughout.
#pragma once

#include <cstddef>
#include <string_view>

namespace lf {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Returns the character at `offset` and moves past it. A malformed byte gives the replacement character.
char32_t NextCharacter(std::string_view text, std::size_t& offset);

// Control characters and the zero-width marks that only steer line breaking.
constexpr bool IsInvisible(char32_t character) {
  return character < U' ' || character == U'\u200B' || character == U'\u2060' || character == U'\uFEFF';
}

}  // namespace lf
