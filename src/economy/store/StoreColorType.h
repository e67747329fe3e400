// The colour schemes of store items and groups. StoreSetting says what they look like.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

LF_ENUM(StoreColorType, Green, Orange, Blue);

}  // namespace lf
