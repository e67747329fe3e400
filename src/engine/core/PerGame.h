// State that lasts from the engine's start to its stop. It takes the place of mutable statics, so that one process
// can run one game after another.
#pragma once

namespace lf {
namespace detail {

void OnPerGameEnd(void (*destroy)());

// Destroys everything made by PerGame, newest first. The engine calls it after the scenes are gone.
void EndPerGameState();

template <class T>
inline T* perGameSlot = nullptr;

}  // namespace detail

// The running game's one T, made on first use. The first use must be on the main thread.
template <class T>
T& PerGame() {
  if (!detail::perGameSlot<T>) [[unlikely]] {
    detail::perGameSlot<T> = new T();
    detail::OnPerGameEnd([] {
      delete detail::perGameSlot<T>;
      detail::perGameSlot<T> = nullptr;
    });
  }
  return *detail::perGameSlot<T>;
}

}  // namespace lf
