#include "engine/core/Slabs.h"
#include "engine/core/SlabsHeld.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lf::Slabs {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LF_SLABS_ADDRESS_CHECKED
#endif
#endif
#if defined(LF_SLABS_ADDRESS_CHECKED) || defined(__SANITIZE_ADDRESS__)
// The address checker sees a use after free only of a block from the ordinary heap.
constexpr bool kIsAddressChecked = true;
#else
constexpr bool kIsAddressChecked = false;
#endif

constexpr size_t kGrain = 16;
constexpr size_t kLargest = 4096;
// A slab of small blocks holds many; one of large blocks holds a few, so that a kind of which a game makes only a
// handful takes little room.
constexpr size_t kSlabBytes = 16384;
constexpr size_t kLeastBlocksPerSlab = 4;

// Slabs are cut from regions of this size, each aligned to it and asked to be held in one large page. With 500
// monsters in play their parts span some 6 MB, more than the processor's table of small pages reaches, so that in
// small pages nearly every part that a frame reads first costs a walk of the page tables; a few large pages cover them
// all. A region is the size of the large page, so that a game that makes few parts takes no more than one of them.
constexpr size_t kRegionBytes = size_t{2} << 20;

class Regions {
 public:
  // Aligned as the ordinary heap aligns.
  std::byte* Take(size_t bytes) {
    bytes = (bytes + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
    if (bytes > left) {
      next = NewRegion();
      left = kRegionBytes;
    }
    left -= bytes;
    taken += bytes;
    return std::exchange(next, next + bytes);
  }

  size_t Taken() const { return taken; }

 private:
  static std::byte* NewRegion() {
    // Twice the size, so that an aligned region lies within; the ends are given back at once.
    void* const mapped = mmap(nullptr, 2 * kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kRegionBytes - 1) & ~(kRegionBytes - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    if (const size_t after = start + 2 * kRegionBytes - (aligned + kRegionBytes))
      munmap(reinterpret_cast<void*>(aligned + kRegionBytes), after);
    auto* const region = reinterpret_cast<std::byte*>(aligned);
    // Only advice: where the system keeps no large page free, the region is held in small ones as before.
    madvise(region, kRegionBytes, MADV_HUGEPAGE);
    return region;
  }

  std::byte* next = nullptr;
  size_t left = 0;
  size_t taken = 0;
};

struct Free {
  Free* next;
};

class Slab {
 public:
  void* Take(size_t stride, Regions& regions) {
    if (Free* const block = freed) {
      freed = block->next;
      return block;
    }
    if (left == 0) {
      const size_t blocks = std::max(kSlabBytes / stride, kLeastBlocksPerSlab);
      next = regions.Take(blocks * stride);
      left = blocks;
      slabs.emplace_back(next, next + blocks * stride);
    }
    --left;
    return std::exchange(next, next + stride);
  }

  void Give(void* block) { freed = new (block) Free{freed}; }

  bool Holds(const void* block) const {
    return std::ranges::any_of(slabs, [block](const auto& slab) { return slab.first <= block && block < slab.second; });
  }

 private:
  std::vector<std::pair<const void*, const void*>> slabs;
  Free* freed = nullptr;
  std::byte* next = nullptr;
  size_t left = 0;
};

struct ApartSlab {
  size_t stride;
  Slab slab;
};

// The slabs are never given back: an object may be freed by a static's end after every other static has gone.
struct AllSlabs {
  std::mutex mutex;
  Regions regions;
  std::array<Slab, kLargest / kGrain> bySize;
  // Never shrinks, so that an index into it stays good.
  std::deque<ApartSlab> apart;
};

AllSlabs& Get() {
  static AllSlabs* const slabs = new AllSlabs;
  return *slabs;
}

size_t Index(size_t size) { return (std::max(size, kGrain) + kGrain - 1) / kGrain - 1; }

}  // namespace

void* Take(size_t size) {
  if (kIsAddressChecked || size > kLargest) return ::operator new(size);
  AllSlabs& slabs = Get();
  const std::scoped_lock lock(slabs.mutex);
  const size_t index = Index(size);
  return slabs.bySize[index].Take((index + 1) * kGrain, slabs.regions);
}

void Give(void* block, size_t size) noexcept {
  if (!block) return;
  if (kIsAddressChecked || size > kLargest) return ::operator delete(block);
  AllSlabs& slabs = Get();
  const std::scoped_lock lock(slabs.mutex);
  slabs.bySize[Index(size)].Give(block);
}

size_t BlockSize(const void* block) {
  AllSlabs& slabs = Get();
  const std::scoped_lock lock(slabs.mutex);
  for (size_t index = 0; index < slabs.bySize.size(); ++index) {
    if (slabs.bySize[index].Holds(block)) return (index + 1) * kGrain;
  }
  for (const ApartSlab& apart : slabs.apart) {
    if (apart.slab.Holds(block)) return apart.stride;
  }
  return 0;
}

size_t SlabBytes() {
  AllSlabs& slabs = Get();
  const std::scoped_lock lock(slabs.mutex);
  return slabs.regions.Taken();
}

Apart::Apart(size_t size, size_t alignment) {
  // Slabs are aligned as the ordinary heap aligns.
  if (alignment > alignof(std::max_align_t)) throw std::invalid_argument("A block apart cannot be aligned so far");
  const size_t stride = (std::max(size, sizeof(Free)) + alignment - 1) / alignment * alignment;
  AllSlabs& slabs = Get();
  const std::scoped_lock lock(slabs.mutex);
  index = slabs.apart.size();
  slabs.apart.push_back({stride, Slab()});
}

void* Apart::Take() {
  AllSlabs& slabs = Get();
  const std::scoped_lock lock(slabs.mutex);
  ApartSlab& apart = slabs.apart[index];
  if (kIsAddressChecked) return ::operator new(apart.stride);
  return apart.slab.Take(apart.stride, slabs.regions);
}

void Apart::Give(void* block) noexcept {
  if (!block) return;
  if (kIsAddressChecked) return ::operator delete(block);
  AllSlabs& slabs = Get();
  const std::scoped_lock lock(slabs.mutex);
  slabs.apart[index].slab.Give(block);
}

}  // namespace lf::Slabs
