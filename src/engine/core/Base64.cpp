/*
 * Both directions share one helper, which sizes a buffer for the longer, encoded form and trims it
 * to the length OpenSSL reports.
 */
#include "engine/core/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace lf::Base64 {
namespace {

// Runs one of the library's block conversions, which write a closing zero and answer -1 for malformed input.
std::string Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string_view input) {
  std::string output((input.size() + 2) / 3 * 4 + 1, '\0');
  const int size = convert(reinterpret_cast<unsigned char*>(output.data()),
                           reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  output.resize(std::max(size, 0));
  return output;
}

}  // namespace

std::string Encode(std::string_view bytes) { return Convert(EVP_EncodeBlock, bytes); }

std::string Decode(std::string_view encoded) {
  std::string text(encoded);
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  std::string bytes = Convert(EVP_DecodeBlock, text);
  // OpenSSL decodes padding as zero bytes, so four characters must give three bytes: "TQ==" gives
  // 3, and dropping 2 for its padding leaves 1. A failed conversion comes back empty, which this
  // comparison catches for any text that is not.
  if (bytes.size() * 4 != text.size() * 3 || padding > 2 || (padding > 0 && text.back() != '=')) {
    throw std::invalid_argument("The text is not valid Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace lf::Base64
