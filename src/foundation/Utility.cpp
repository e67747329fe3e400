/*
 * Small conversions that stand alone and share only the zone shift, which goes into a stamp when
 * it is made and is not taken out again when it is read.
 */
#include "foundation/Utility.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Base64.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeInfo.h"

namespace lf::Utility {
namespace {

constexpr int kStampZoneHours = 8;

}  // namespace

// Rounds to the nearest second, then clamps, because casting a double beyond int's range is
// undefined.
int GetTimeStamp() {
  const double seconds = (Clock::UtcNow().AddHours(kStampZoneHours) - DateTime::UnixEpoch()).TotalSeconds();
  return static_cast<int>(std::clamp<double>(std::nearbyint(seconds), INT_MIN, INT_MAX));
}

DateTime GetDateTimeFromTimeStamp(int timestamp) { return DateTime::UnixEpoch().AddSeconds(timestamp); }

// The part after the last dot is the key: "a.b.C" looks up "C".
const TypeInfo* GetType(std::string_view typeName) { return TypeInfo::Find(Strings::Split(typeName, '.').back()); }

std::string Base64Encode(std::string_view source) { return Base64::Encode(source); }

std::string Base64Decode(std::string_view base64Str) { return Base64::Decode(base64Str); }

// Decodes and encodes again; malformed input shows itself by not surviving the round trip
// unchanged.
std::string BytesToString(std::string_view bytes) {
  std::string text = Strings::ToUtf8(Strings::ToUtf32(bytes));
  return text == bytes ? text : std::string();
}

}  // namespace lf::Utility
