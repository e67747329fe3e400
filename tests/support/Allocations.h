// Counts heap allocations, for tests of code that must make none.
#pragma once

#include <cstddef>

namespace lf {

// Only the difference between two calls on one thread means anything.
size_t AllocationCount();

}  // namespace lf
