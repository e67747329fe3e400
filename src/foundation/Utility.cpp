#include "foundation/Utility.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeInfo.h"

namespace lf::Utility {
namespace {

constexpr int kStampZoneHours = 8;

// Runs one of the library's block conversions, which write a closing zero and answer -1 for malformed input.
std::string Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string_view input) {
  std::string output((input.size() + 2) / 3 * 4 + 1, '\0');
  const int size = convert(reinterpret_cast<unsigned char*>(output.data()),
                           reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  output.resize(std::max(size, 0));
  return output;
}

}  // namespace

int GetTimeStamp() {
  const double seconds = (Clock::UtcNow().AddHours(kStampZoneHours) - DateTime::UnixEpoch()).TotalSeconds();
  return static_cast<int>(std::clamp<double>(std::nearbyint(seconds), INT_MIN, INT_MAX));
}

DateTime GetDateTimeFromTimeStamp(int timestamp) { return DateTime::UnixEpoch().AddSeconds(timestamp); }

const TypeInfo* GetType(std::string_view typeName) { return TypeInfo::Find(Strings::Split(typeName, '.').back()); }

std::string Base64Encode(std::string_view source) { return Convert(EVP_EncodeBlock, source); }

std::string Base64Decode(std::string_view base64Str) {
  std::string text(base64Str);
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  std::string bytes = Convert(EVP_DecodeBlock, text);
  if (bytes.size() * 4 != text.size() * 3 || padding > 2 || (padding > 0 && text.back() != '=')) {
    throw std::invalid_argument("The text is not valid Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string BytesToString(std::string_view bytes) {
  std::string text = Strings::ToUtf8(Strings::ToUtf32(bytes));
  return text == bytes ? text : std::string();
}

}  // namespace lf::Utility
