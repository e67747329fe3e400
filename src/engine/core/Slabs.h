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

// Blocks of one size kept apart from the rest of that size, in slabs of their own, at a stride of just their size
// (rounded to their alignment, not to the slabs' grain). For a kind that the frame reads one block per object, such as
// the blocks by which handles know that their targets live: made one for each object as it is made, they then lie in
// the order of their objects, and not among the lists and small states that were made between them.
class Apart {
 public:
  Apart(size_t size, size_t alignment);
  void* Take();
  void Give(void* block) noexcept;

 private:
  size_t index;
};

// As Allocator, but single blocks come from slabs kept apart for their type.
template <class T>
struct ApartAllocator {
  using value_type = T;
  ApartAllocator() = default;
  template <class U>
  ApartAllocator(const ApartAllocator<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(count == 1 ? Slot().Take() : Take(count * sizeof(T))); }
  void deallocate(T* block, size_t count) noexcept {
    if (count == 1) return Slot().Give(block);
    Give(block, count * sizeof(T));
  }
  template <class U>
  bool operator==(const ApartAllocator<U>&) const {
    return true;
  }

 private:
  static Apart& Slot() {
    static Apart apart(sizeof(T), alignof(T));
    return apart;
  }
};

}  // namespace lf::Slabs
