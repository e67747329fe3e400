// Showing the prizes of mails and coupons, which are written by hand on a server and may name any kind.
#pragma once

#include <vector>

#include "economy/currency/CurrencyUsageData.h"
#include "engine/tasks/Routine.h"

namespace lf::RemotePrizes {

// Leaves out the kinds that the ledger has no row for, such as the markers of a band, and amounts below 0.
std::vector<CurrencyUsageData> Holdable(std::vector<CurrencyUsageData> prizes);

// The reward pages, with the offer to double for an advertisement. The first helping is the caller's to grant.
RoutineHandle Present(const std::vector<CurrencyUsageData>& prizes);

}  // namespace lf::RemotePrizes
