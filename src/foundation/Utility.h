// Time stamps, types by name, and conversions between bytes and texts.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace lf {
class TypeInfo;
}

namespace lf::Utility {

// The seconds from 1970 to the wall-clock time of UTC+8, that is Unix time plus 28800. Saves hold these, so the shift
// stays. It stops at the largest 32-bit number, in January 2038.
int GetTimeStamp();
// The UTC+8 wall-clock time that a stamp stands for.
DateTime GetDateTimeFromTimeStamp(int timestamp);

// A described type by its name, with or without a dotted qualifier in front. Null when there is none.
const TypeInfo* GetType(std::string_view typeName);

std::string Base64Encode(std::string_view source);
// Skips white space, and throws std::invalid_argument for anything else that does not belong.
std::string Base64Decode(std::string_view base64Str);

// Bytes that are no UTF-8 give the empty text.
std::string BytesToString(std::string_view bytes);
inline std::string StringToBytes(std::string_view source) { return std::string(source); }

}  // namespace lf::Utility
