#pragma once

#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/TypeTraits.h"
#include "platform/core/Value.h"

namespace platform {

// The part of a hook that scene data configures: persistent calls on objects and components.
class HookBase {
 public:
  [[nodiscard]] const HookCalls& persistentCalls() const noexcept { return calls_; }
  void SetPersistentCalls(HookCalls calls) { calls_ = std::move(calls); }
  [[nodiscard]] std::size_t listenerCount() const noexcept { return listenerCount_; }

 protected:
  // Runs each persistent call in order; a call with a fixed argument passes it, otherwise the
  // hook's own argument (if any). A target that is gone is skipped; a failing call is logged.
  void InvokePersistent(const Value* argument) const;
  std::size_t listenerCount_ = 0;

 private:
  HookCalls calls_;
};

// An event hook: persistent calls from scene data run first, in order, then runtime listeners.
template <class... Args>
class Hook : public HookBase {
  static_assert(sizeof...(Args) <= 1, "a hook carries at most one argument");

 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  ListenerId AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    listenerCount_ = listeners_.size();
    return lastId_;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    listenerCount_ = listeners_.size();
  }
  void RemoveAllListeners() {
    listeners_.clear();
    listenerCount_ = 0;
  }

  void Invoke(Args... args) const {
    if constexpr (sizeof...(Args) == 0) {
      InvokePersistent(nullptr);
    } else {
      Value v = ArgumentValue(args...);
      InvokePersistent(&v);
    }
    // Listeners may add or remove listeners while being called: iterate over a snapshot.
    auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) listener(args...);
  }

 private:
  template <class A>
  static Value ArgumentValue(const A& arg);

  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId lastId_ = 0;
};

namespace detail {
TypeDescPtr DescribeHook(const Registry& r, TypeDescPtr argument);
// Converts a hook argument through the running engine's registry.
Value HookArgumentValue(const void* arg, TypeDescPtr (*describe)(const Registry&));
}  // namespace detail

template <class... Args>
template <class A>
Value Hook<Args...>::ArgumentValue(const A& arg) {
  return detail::HookArgumentValue(&arg, &DescribeType<A>);
}

template <class... Args>
struct TypeTraits<Hook<Args...>> {
  static TypeDescPtr Describe(const Registry& r) {
    TypeDescPtr argument;
    if constexpr (sizeof...(Args) == 1) argument = (DescribeType<Args>(r), ...);
    auto d = detail::DescribeHook(r, std::move(argument));
    std::const_pointer_cast<TypeDesc>(d)->cpp = typeid(Hook<Args...>);
    return d;
  }
};

}  // namespace platform
