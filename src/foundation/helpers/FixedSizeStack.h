// A stack that forgets its oldest element when it is full. It iterates from the newest to the oldest.
#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace lf {

template <class T>
class FixedSizeStack {
 public:
  explicit FixedSizeStack(int maxSize) : limit(maxSize) {
    if (maxSize < 1) throw std::invalid_argument("A stack needs room for at least one element");
  }

  void Push(T value) {
    if (Count() == limit) items.pop_back();
    items.push_front(std::move(value));
  }

  T Pop() {
    T top = Peek();
    items.pop_front();
    return top;
  }

  const T& Peek() const {
    if (items.empty()) throw std::logic_error("The Stack is empty");
    return items.front();
  }

  void Clear() { items.clear(); }
  int Count() const { return static_cast<int>(items.size()); }
  bool IsTop(const T& value) const { return !items.empty() && items.front() == value; }
  bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

 private:
  int limit;
  std::deque<T> items;
};

}  // namespace lf
