/*
 * Estimates the present time stamp without asking the system clock each time: it keeps one pair
 * per game, a clock reading and the engine second at which that was taken, and adds the engine
 * seconds passed since.
 */
#include "foundation/time/TimeStampHelper.h"

#include "engine/core/Math.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
#include "foundation/Utility.h"

namespace lf::TimeStampHelper {
namespace {

struct Reference {
  int timeStamp = 0;
  int engineTime = 0;
};

// Rounds down, and the units chain: 7199 seconds give 119 minutes, which give 1 hour.
int WholeParts(int value, float partSize) { return FloorToInt(static_cast<float>(value) / partSize); }

}  // namespace

void RefreshTimeStampReference() { PerGame<Reference>() = {Utility::GetTimeStamp(), FloorToInt(Time::Now())}; }

bool IsEverTimeStamped() { return PerGame<Reference>().timeStamp != 0; }

int RoughTimeStamp() {
  if (!IsEverTimeStamped()) RefreshTimeStampReference();
  const Reference& reference = PerGame<Reference>();
  // A stamp of 1000 taken at engine second 5 gives 1007 at second 12.7.
  return reference.timeStamp + (FloorToInt(Time::Now()) - reference.engineTime);
}

int GetRoughTimeStamp(TimeStampUnit timeStampUnit) {
  switch (timeStampUnit) {
    case TimeStampUnit::Second: return RoughTimeStamp();
    case TimeStampUnit::Minute: return WholeParts(RoughTimeStamp(), 60.f);
    case TimeStampUnit::Hour: return WholeParts(GetRoughTimeStamp(TimeStampUnit::Minute), 60.f);
    case TimeStampUnit::Day: return WholeParts(GetRoughTimeStamp(TimeStampUnit::Hour), 24.f);
  }
  Throw<std::invalid_argument>("Invalid TimeStampUnit");
}

}  // namespace lf::TimeStampHelper
