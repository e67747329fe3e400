#include "engine/core/Slabs.h"

#include <algorithm>
#include <array>
#include <cstddef>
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

struct Free {
  Free* next;
};

class Slab {
 public:
  void* Take(size_t stride) {
    if (Free* const block = freed) {
      freed = block->next;
      return block;
    }
    if (left == 0) {
      const size_t blocks = std::max(kSlabBytes / stride, kLeastBlocksPerSlab);
      next = static_cast<std::byte*>(::operator new(blocks* stride));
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
  return slabs.bySize[index].Take((index + 1) * kGrain);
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

Apart::Apart(size_t size, size_t alignment) {
  // Slabs come from the ordinary heap, aligned as it aligns.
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
  return apart.slab.Take(apart.stride);
}

void Apart::Give(void* block) noexcept {
  if (!block) return;
  if (kIsAddressChecked) return ::operator delete(block);
  AllSlabs& slabs = Get();
  const std::scoped_lock lock(slabs.mutex);
  slabs.apart[index].slab.Give(block);
}

}  // namespace lf::Slabs
