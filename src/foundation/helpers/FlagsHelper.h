// Tests and changes on enumerations whose members are bit masks.
#pragma once

namespace lf {

// These return the new flags.
namespace FlagsHelperExtensions {

// True for any bit in common, not only for all of them.
template <class E>
constexpr bool IsSet(E flags, E flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

template <class E>
[[nodiscard]] constexpr E Set(E flags, E flag) {
  return static_cast<E>(static_cast<int>(flags) | static_cast<int>(flag));
}

template <class E>
[[nodiscard]] constexpr E Unset(E flags, E flag) {
  return static_cast<E>(static_cast<int>(flags) & ~static_cast<int>(flag));
}

}  // namespace FlagsHelperExtensions

// These change the flags in place.
namespace FlagsHelper {

using FlagsHelperExtensions::IsSet;

template <class E>
constexpr void Set(E& flags, E flag) {
  flags = FlagsHelperExtensions::Set(flags, flag);
}

template <class E>
constexpr void Unset(E& flags, E flag) {
  flags = FlagsHelperExtensions::Unset(flags, flag);
}

template <class E>
constexpr void SetValue(E& flags, E flag, bool valueState) {
  valueState ? Set(flags, flag) : Unset(flags, flag);
}

}  // namespace FlagsHelper
}  // namespace lf
