#include "engine/core/Ref.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

#include "engine/core/TypeName.h"

namespace lf {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LF_ADDRESS_CHECKED
#endif
#endif
#if defined(LF_ADDRESS_CHECKED) || defined(__SANITIZE_ADDRESS__)
constexpr bool kIsAddressChecked = true;
#else
constexpr bool kIsAddressChecked = false;
#endif

// Hands out blocks of one size from large chunks, and takes back freed ones for the next. The chunks are never
// returned: they hold the lives of objects that a static may still release at exit.
template <size_t kSize, size_t kAlign>
class BlockPool {
 public:
  static BlockPool& Get() {
    static BlockPool* const pool = new BlockPool;  // outlives every static that holds a handle
    return *pool;
  }

  void* Take() {
    const std::scoped_lock lock(mutex);
    if (Free* const block = freed) {
      freed = block->next;
      return block;
    }
    if (used == kBlocksPerChunk) {
      chunks.push_back(static_cast<std::byte*>(::operator new(kBlocksPerChunk* kStride, std::align_val_t(kAlign))));
      used = 0;
    }
    return chunks.back() + kStride * used++;
  }

  void Give(void* block) {
    const std::scoped_lock lock(mutex);
    freed = new (block) Free{freed};
  }

 private:
  struct Free {
    Free* next;
  };
  static constexpr size_t kStride = (std::max(kSize, sizeof(Free)) + kAlign - 1) / kAlign * kAlign;
  static constexpr size_t kBlocksPerChunk = 1024;

  std::mutex mutex;
  std::vector<std::byte*> chunks;
  size_t used = kBlocksPerChunk;
  Free* freed = nullptr;
};

template <class T>
struct PooledAllocator {
  using value_type = T;
  PooledAllocator() = default;
  template <class U>
  PooledAllocator(const PooledAllocator<U>&) {}

  T* allocate(size_t count) {
    if (count != 1) return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t(alignof(T))));
    return static_cast<T*>(BlockPool<sizeof(T), alignof(T)>::Get().Take());
  }
  void deallocate(T* block, size_t count) {
    if (count != 1) return ::operator delete(block, std::align_val_t(alignof(T)));
    BlockPool<sizeof(T), alignof(T)>::Get().Give(block);
  }
  template <class U>
  bool operator==(const PooledAllocator<U>&) const {
    return true;
  }
};

}  // namespace

std::shared_ptr<Tracked::Life> Tracked::NewLife(const Tracked* target) {
  // The address checker sees misuse of a block only when it comes from the ordinary heap.
  if constexpr (kIsAddressChecked) return std::make_shared<Life>(Life{target});
  return std::allocate_shared<Life>(PooledAllocator<Life>(), Life{target});
}

std::string Tracked::DebugName() const { return TypeName(typeid(*this)); }

std::string Owner::DebugName() const {
  if (!life) return "the game";
  return life->target ? life->target->DebugName() : "a destroyed object";
}

void detail::ThrowEmptyRef(bool wasSet) {
  throw std::logic_error(wasSet ? "Use of a destroyed object" : "Use of a reference that is not set");
}

}  // namespace lf
