// Bytes as text, in the standard alphabet with padding.
#pragma once

#include <string>
#include <string_view>

namespace lf::Base64 {

std::string Encode(std::string_view bytes);
// Skips white space. Throws std::invalid_argument for anything else that does not belong.
std::string Decode(std::string_view encoded);

}  // namespace lf::Base64
