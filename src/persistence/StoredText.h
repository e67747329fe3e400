// Values parsed from stored text, where a text that is no such value is an error (std::invalid_argument).
#pragma once

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace lf::StoredText {

template <class T>
T Required(std::optional<T> parsed, std::string_view text, std::string_view kind) {
  if (!parsed) Throw<std::invalid_argument>("\"{}\" is not {}", text, kind);
  return *parsed;
}

inline int ToInt(std::string_view text) { return Required(Strings::ParseInt(text), text, "an integer"); }
inline int64_t ToInt64(std::string_view text) { return Required(Strings::ParseInt64(text), text, "an integer"); }
inline float ToFloat(std::string_view text) { return Required(Strings::ParseFloat(text), text, "a number"); }
inline bool ToBool(std::string_view text) { return Required(Strings::ParseBool(text), text, "true or false"); }

}  // namespace lf::StoredText
