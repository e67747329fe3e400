// Weak handles. The scene tree owns its objects; everything else holds a Ref, which knows when its target is gone.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace lf {

// Base of anything that can be the target of a Ref or the owner of a routine, tween, listener or callback.
class Tracked {
 public:
  Tracked() = default;
  // A copy is another object: handles to the original do not follow it.
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { life->target = nullptr; }

  // Names this object in error lines.
  virtual std::string DebugName() const;

 private:
  friend class Owner;
  struct Life {
    const Tracked* target;
  };
  // Every handle's test of liveness reads one of these, so they are kept side by side rather than among the objects.
  static std::shared_ptr<Life> NewLife(const Tracked* target);
  std::shared_ptr<Life> life = NewLife(this);
};

// Says how long something may run: as long as a tracked object lives, or for the rest of the game.
class Owner {
 public:
  Owner(const Tracked* object) : life(object->life) {}
  static Owner Forever() { return {}; }

  bool IsAlive() const { return !life || life->target; }
  // Null when gone, and for Forever.
  const Tracked* Target() const { return life ? life->target : nullptr; }
  std::string DebugName() const;
  bool operator==(const Owner&) const = default;
  // Stays the same after the object's end.
  const void* Identity() const { return life.get(); }

 private:
  Owner() = default;
  std::shared_ptr<const Tracked::Life> life;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(bool wasSet);
}

// Never set, live or destroyed; true only while live. Using one that is not live throws. T may be incomplete where
// the handle is declared, and may be an interface if the object behind it is Tracked.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : pointer(object), owner(OwnerOf(object)) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  // Null unless live.
  T* Get() const { return owner.IsAlive() ? pointer : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) [[unlikely]]
      detail::ThrowEmptyRef(IsSet());
    return *pointer;
  }
  explicit operator bool() const { return Get() != nullptr; }

  // True for a destroyed target as well.
  bool IsSet() const { return pointer != nullptr; }
  bool IsDestroyed() const { return !owner.IsAlive(); }
  // A key for maps that stays the same after the target's end.
  const void* Identity() const { return owner.Identity(); }

  operator Owner() const {
    if (!IsSet()) detail::ThrowEmptyRef(false);
    return owner;
  }

  bool operator==(const Ref& other) const { return owner == other.owner; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  static Owner OwnerOf(T* object) {
    static_assert(sizeof(T) > 0, "A Ref is made from a pointer only where its type is complete");
    if (!object) return Owner::Forever();
    if constexpr (std::is_convertible_v<T*, const Tracked*>) {
      return Owner(object);
    } else {
      return Owner(&dynamic_cast<const Tracked&>(*object));
    }
  }

  T* pointer = nullptr;
  Owner owner = Owner::Forever();
};

}  // namespace lf

template <class T>
struct std::hash<lf::Ref<T>> {
  size_t operator()(const lf::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};
