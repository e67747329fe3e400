// A light clock that looks at the wall clock once and then follows game time, so it lags whenever the game is slowed.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

LF_ENUM(TimeStampUnit, Second, Minute, Hour, Day);

namespace TimeStampHelper {

void RefreshTimeStampReference();
bool IsEverTimeStamped();
int RoughTimeStamp();
// Divides in single precision, so it can be two minutes off.
int GetRoughTimeStamp(TimeStampUnit timeStampUnit);

}  // namespace TimeStampHelper
}  // namespace lf
