#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A class-wide event (a static member of a game class). Each subscription is identified, by the id
// Subscribe returns or by the subscriber it names, so unsubscribing removes exactly that one.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Subscribe(Handler handler) { return Subscribe(nullptr, std::move(handler)); }
  // Subscribes on behalf of `subscriber`, which can later unsubscribe everything it subscribed.
  Id Subscribe(const void* subscriber, Handler handler) {
    subscriptions_.push_back({++lastId_, subscriber, std::move(handler)});
    return lastId_;
  }
  void Unsubscribe(Id id) {
    std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
  }
  void UnsubscribeAll(const void* subscriber) {
    std::erase_if(subscriptions_, [subscriber](const Subscription& s) { return s.subscriber == subscriber; });
  }
  void Clear() { subscriptions_.clear(); }
  [[nodiscard]] std::size_t size() const noexcept { return subscriptions_.size(); }
  [[nodiscard]] bool empty() const noexcept { return subscriptions_.empty(); }

  // Handlers may subscribe or unsubscribe while it runs: it calls those subscribed when it began.
  void Raise(Args... args) const {
    auto snapshot = subscriptions_;
    for (const Subscription& s : snapshot) s.handler(args...);
  }

 private:
  struct Subscription {
    Id id;
    const void* subscriber;
    Handler handler;
  };
  std::vector<Subscription> subscriptions_;
  Id lastId_ = 0;
};

}  // namespace platform
