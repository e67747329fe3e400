// Blocks for the parts of the scene, taken from slabs of one size each. A frame walks the objects of one kind one
// after another, monster after monster; side by side in a slab, each read of one leads the processor to the next,
// where blocks from the ordinary heap lie among all else that was made at the same time.
#pragma once

#include <cstddef>

namespace lf::Slabs {

// Aligned as the ordinary heap aligns. Any size; those past the largest slab come from the ordinary heap.
void* Take(size_t size);
// With the size that was taken.
void Give(void* block, size_t size) noexcept;
// The room that a block from a slab takes, or 0 for one from the ordinary heap. Slow: for counting what parts weigh.
size_t BlockSize(const void* block);

// For the blocks of a container or a shared pointer that the frame reads as often as the parts themselves.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
  void deallocate(T* block, size_t count) noexcept { Give(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
};

}  // namespace lf::Slabs
