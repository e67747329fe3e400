// How much the slabs hold, for those that count the heap: the slabs lie outside the ordinary heap, so a count of the
// heap's own bytes leaves them out.
#pragma once

#include <cstddef>

namespace lf::Slabs {

// The bytes of all the slabs made so far, whether their blocks are in use or free.
size_t SlabBytes();

}  // namespace lf::Slabs
