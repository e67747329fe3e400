// Takes an item out of the middle of a queue, for the element pools.
#pragma once

#include <deque>
#include <type_traits>

namespace lf::QueueExtension {

// Every occurrence goes, and the rest keep their order. The item is copied because it may be one of the queue's own.
template <class T>
void Remove(std::deque<T>& queue, std::type_identity_t<T> itemToRemove) {
  std::erase(queue, itemToRemove);
}

}  // namespace lf::QueueExtension
