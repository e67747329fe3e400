#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocationCount = 0;
}

size_t lf::AllocationCount() { return allocationCount; }

#if __has_feature(address_sanitizer)
// The sanitizer keeps its own operators, which catch more faults, and calls this from them.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++allocationCount; }
#else
void* operator new(size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif
