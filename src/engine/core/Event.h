// Callbacks and events. Each call is made with an owner and falls silent when the owner is gone, so that no caller
// has to unsubscribe before a scene is destroyed.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace lf {

// One optional call: `service.Fetch({this, [this](bool ok) { ... }})`. Calling an empty one does nothing, and an
// exception is logged and goes no further.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Owner owner, std::function<void(Args...)> function)
      : owner(std::move(owner)), function(std::move(function)) {}

  explicit operator bool() const { return function && owner.IsAlive(); }
  const Owner& GetOwner() const { return owner; }

  void operator()(Args... args) const {
    // The call may replace or destroy the callback that it came through.
    if (*this) Callback(*this).CallInPlace(args...);
  }

 private:
  template <class...>
  friend class Event;

  void CallInPlace(Args&... args) const {
    Guarded(owner, [&] { function(args...); });
  }

  Owner owner = Owner::Forever();
  std::function<void(Args...)> function;
};

class Method;

// A listener written in content: "Dialog/UI_MessageBox.Close", or { "call": "Hint.SetActive", "arg": true }.
struct BoundCall {
  Ref<Tracked> target;
  const Method* method = nullptr;
  std::any argument;

  // Without an argument of its own, the method gets the event's.
  void Invoke(const std::any& eventArgument = {}) const;
};

class EventBase {
 public:
  // Called before the listeners that code added, and untouched by RemoveAllListeners.
  std::vector<BoundCall> boundCalls;
};

using ListenerId = int;

template <class... Args>
class Event : public EventBase {
 public:
  ListenerId Add(Owner owner, std::function<void(Args...)> function) {
    return Add(Callback<Args...>(std::move(owner), std::move(function)));
  }

  ListenerId Add(Callback<Args...> callback) {
    RemoveIf([](const Listener& listener) { return !listener.callback; });
    Writable().push_back({++lastId, std::move(callback)});
    return lastId;
  }

  void Remove(ListenerId id) {
    RemoveIf([&](const Listener& listener) { return listener.id == id; });
  }
  void RemoveAllOf(const Owner& owner) {
    RemoveIf([&](const Listener& listener) { return listener.callback.owner == owner; });
  }
  void RemoveAllListeners() { listeners.reset(); }

  // Calls the listeners as they were when it began, in the order in which they were added.
  void Invoke(Args... args) const {
    const std::shared_ptr<const List> snapshot = listeners;
    if (!boundCalls.empty()) InvokeBoundCalls(args...);
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      if (listener.callback) listener.callback.CallInPlace(args...);
    }
  }

 private:
  struct Listener {
    ListenerId id;
    Callback<Args...> callback;
  };
  using List = std::vector<Listener>;

  // The list is copied only when it changes under a running Invoke, so raising an event allocates nothing.
  List& Writable() {
    if (listeners.use_count() != 1) listeners = std::make_shared<List>(listeners ? *listeners : List());
    return *listeners;
  }

  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    if (listeners) std::erase_if(Writable(), predicate);
  }

  void InvokeBoundCalls(Args&... args) const {
    std::any argument;
    if constexpr (sizeof...(Args) == 1 && (std::is_copy_constructible_v<std::decay_t<Args>> && ...)) {
      argument = (args, ...);
    }
    for (const BoundCall& call : std::vector(boundCalls)) call.Invoke(argument);
  }

  std::shared_ptr<List> listeners;
  ListenerId lastId = 0;
};

}  // namespace lf
